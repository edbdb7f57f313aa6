/*
 * Looks up localized texts in a small table whose cells spell out their own row and column, so a
 * wrong cell shows at once in the result. The fixture loads the table and counts language change
 * events; the tests then switch language and read texts by string key or by TextId. A failed
 * lookup is visible by design: it returns the key between percent signs.
 */
#include "game/services/TextLoader.h"

#include <gtest/gtest.h>

#include <string>

namespace duskveil {
namespace {

// Fills each language column with the prefix and the language name, so prefix title gives
// title-English, title-German and so on.
Duskveil3DLocalizationData Row(const std::string& key, const std::string& prefix) {
    Duskveil3DLocalizationData row;
    row.id = "1";
    row.key = key;
    for (std::size_t n = 0; n < kLanguageCount; ++n) {
        row.Field(Duskveil3DLocalizationData::kFirstLanguageField + n) =
            prefix + "-" + std::string(kLanguageNames[n]);
    }
    return row;
}

class TextLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Duskveil3DLocalization table;
        table.AddRow(Row("Title", "title"));
        Duskveil3DLocalizationData noThai = Row("NoThanks", "nothanks");
        // One emptied cell in a row that is otherwise full separates an empty text from a missing
        // key; both must give the percent form.
        noThai.thai.clear();
        table.AddRow(noThai);
        // A later row with a key already present never wins over the first.
        table.AddRow(Row("Title", "shadowed"));
        loader.SetLocalization(std::move(table));
        // Subscribed after the table is set, so the count covers just what a test does itself.
        loader.EventLanguageChanged.Subscribe([this] { ++changes; });
    }

    TextLoader loader;
    int changes = 0;
};

TEST_F(TextLoaderTest, ReturnsTheCellOfTheCurrentLanguageFromTheFirstMatchingRow) {
    EXPECT_EQ(loader.Language(), LanguageId::English);
    EXPECT_EQ(loader.Get("Title"), "title-English");
    loader.SetLanguage(LanguageId::German);
    EXPECT_EQ(loader.Get("Title"), "title-German");
    EXPECT_EQ(loader.Get(TextId::Title), "title-German");
    loader.SetLanguage(LanguageId::Arabic);
    EXPECT_EQ(loader.Get(TextId::NoThanks), "nothanks-Arabic");
}

TEST_F(TextLoaderTest, MissingKeyOrEmptyCellGivesPercentKeyWithoutFallback) {
    EXPECT_EQ(loader.Get("Missing"), "%Missing%");
    EXPECT_EQ(loader.Get("title"), "%title%");  // keys are case-sensitive
    EXPECT_EQ(loader.Get(TextId::AdNotReadyYet), "%AdNotReadyYet%");
    loader.SetLanguage(LanguageId::Thai);
    EXPECT_EQ(loader.Get("NoThanks"), "%NoThanks%");
    EXPECT_EQ(loader.Get(TextId::NoThanks), "%NoThanks%");
    // An out-of-range language (a bad cast) finds no column rather than reading past the row.
    loader.SetLanguage(static_cast<LanguageId>(kLanguageCount));
    EXPECT_EQ(loader.Get("Title"), "%Title%");
}

TEST_F(TextLoaderTest, LanguageChangeIsRaisedOnlyWhenTheValueChanges) {
    // English is already the current language, so writing it again must not raise the event.
    loader.SetLanguage(LanguageId::English);  // the start-up write on a non-Chinese device
    EXPECT_EQ(changes, 0);
    loader.SetLanguage(LanguageId::ChineseSimp);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(loader.Language(), LanguageId::ChineseSimp);
    loader.SetLanguage(LanguageId::ChineseSimp);
    EXPECT_EQ(changes, 1);
    loader.SetLanguage(LanguageId::English);
    EXPECT_EQ(changes, 2);
}

TEST(TextLoaderEmpty, WithoutATableEveryKeyIsMissing) {
    TextLoader loader;
    EXPECT_EQ(loader.Get(TextId::Level), "%Level%");
}

}  // namespace
}  // namespace duskveil

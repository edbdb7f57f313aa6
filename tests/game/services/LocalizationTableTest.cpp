#include "game/services/LocalizationTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/services/TextId.h"

namespace duskveil {
namespace {

const std::string kHeader =
    "id,key,english,russian,spanish,german,french,italian,portuguese,chinesesimp,japanese,korean,thai,"
    "arabic\n";

// A complete row for `key` whose cells say which language they are.
std::string RowFor(const std::string& id, const std::string& key) {
    return id + "," + key + ",en,ru,es,de,fr,it,pt,zh,ja,ko,th,ar\n";
}

TEST(LocalizationTableParse, ReadsRowsInOrderWithEveryColumnInPlace) {
    Duskveil3DLocalization table;
    const std::string csv =
        kHeader + RowFor("1", "Title") + "2,NoThanks,\"No, thanks\",ru,es,de,fr,it,pt,zh,ja,ko,th,ar\n";
    const LocalizationLoadResult result = table.Parse(csv, "texts.csv");
    ASSERT_TRUE(result.Ok()) << result.error;
    ASSERT_EQ(table.dataArray().size(), 2u);
    EXPECT_EQ(table.dataArray()[0].Key(), "Title");
    const Duskveil3DLocalizationData* row = table.Find("NoThanks");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ID(), "2");
    EXPECT_EQ(row->English(), "No, thanks");
    EXPECT_EQ(row->German(), "de");
    EXPECT_EQ(row->Chinesesimp(), "zh");
    EXPECT_EQ(row->Arabic(), "ar");
    // Language n is column n + 2: the two orderings must agree for every language.
    const char* expected[] = {"en", "ru", "es", "de", "fr", "it", "pt", "zh", "ja", "ko", "th", "ar"};
    for (std::size_t n = 1; n < kLanguageCount; ++n) {
        EXPECT_EQ(row->Text(static_cast<LanguageId>(n)), expected[n])
            << LanguageIdName(static_cast<LanguageId>(n));
    }
    EXPECT_EQ(table.Find("nothanks"), nullptr);
}

struct BrokenTable {
    const char* name;
    std::string csv;
    std::string location;  // "<file>:<line>:"
    std::string detail;    // the column or key the message must name
};

class LocalizationTableRejects : public ::testing::TestWithParam<BrokenTable> {};

TEST_P(LocalizationTableRejects, NamesFileLineAndCulpritAndKeepsNoRows) {
    const BrokenTable& c = GetParam();
    Duskveil3DLocalization table;
    const LocalizationLoadResult result = table.Parse(c.csv, "texts.csv");
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.error.rfind(c.location, 0), 0u) << result.error;
    EXPECT_NE(result.error.find(c.detail), std::string::npos) << result.error;
    EXPECT_TRUE(table.dataArray().empty());
    EXPECT_EQ(table.Find("Title"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizationTableRejects,
    ::testing::Values(
        BrokenTable{"DuplicateKey", kHeader + RowFor("1", "Title") + RowFor("2", "Go") + RowFor("3", "Title"),
                    "texts.csv:4:", "duplicate key 'Title' (first on line 2)"},
        BrokenTable{
            "MissingColumn",
            "id,key,english,russian,spanish,german,french,italian,portuguese,chinesesimp,japanese,korean,"
            "thai\n",
            "texts.csv:1:", "missing column 'arabic'"},
        BrokenTable{
            "ExtraColumn",
            "id,key,english,russian,spanish,german,french,italian,portuguese,chinesesimp,japanese,korean,"
            "thai,arabic,hindi\n",
            "texts.csv:1:", "extra column 'hindi'"},
        BrokenTable{
            "SwappedColumns",
            "id,key,english,spanish,russian,german,french,italian,portuguese,chinesesimp,japanese,korean,"
            "thai,arabic\n",
            "texts.csv:1:", "column 4 is 'spanish' but should be 'russian'"},
        BrokenTable{"MisspelledColumn",
                    "id,key,english,russian,spanish,german,french,italian,portuguese,chinese,japanese,korean,"
                    "thai,arabic\n",
                    "texts.csv:1:", "unexpected column 'chinese'"},
        BrokenTable{"ShortRow", kHeader + RowFor("1", "Title") + "2,Go,en,ru,es\n",
                    "texts.csv:3:", "5 fields, expected 14 (key 'Go')"},
        BrokenTable{"LongRow", kHeader + "1,Go,en,ru,es,de,fr,it,pt,zh,ja,ko,th,ar,xx\n",
                    "texts.csv:2:", "15 fields"},
        BrokenTable{"EmptyCell", kHeader + "1,Go,en,ru,es,de,fr,it,pt,zh,ja,ko,,ar\n",
                    "texts.csv:2:", "empty 'thai' cell (column 13) (key 'Go')"},
        BrokenTable{"EmptyKey", kHeader + "1,,en,ru,es,de,fr,it,pt,zh,ja,ko,th,ar\n",
                    "texts.csv:2:", "empty 'key' cell"},
        // A NUL would cut the text short on screen; a lone space looks filled but shows nothing.
        BrokenTable{
            "NulInCell", kHeader + std::string("1,Go,en,ru,es,de,fr,it,p\0t,zh,ja,ko,th,ar\n", 42),
            "texts.csv:2:", "'portuguese' cell (column 9) holds the control character U+0000 (key 'Go')"},
        BrokenTable{"LoneSpaceCell", kHeader + "1,Go,en,ru,es,de, ,it,pt,zh,ja,ko,th,ar\n",
                    "texts.csv:2:", "'french' cell (column 7) holds only blanks (key 'Go')"},
        BrokenTable{"BlanksAndLineBreakCell", kHeader + "1,Go,en,ru,es,de,fr,it,pt,zh,\" \n \",ko,th,ar\n",
                    "texts.csv:2:", "'japanese' cell (column 11) holds only blanks"},
        BrokenTable{"TabInCell", kHeader + "1,Go,en,ru,es,de,fr,it,pt,zh,ja,k\to,th,ar\n",
                    "texts.csv:2:", "'korean' cell (column 12) holds the control character U+0009"},
        // The quote opens on line 3; the report must point there although the file ends later.
        BrokenTable{"UnterminatedQuote",
                    kHeader + RowFor("1", "Title") + "2,Go,\"en,ru\n" + RowFor("3", "Fail"),
                    "texts.csv:3:", "unterminated"},
        BrokenTable{"NoHeader", "", "texts.csv:1:", "no header row"}),
    [](const ::testing::TestParamInfo<BrokenTable>& info) { return std::string(info.param.name); });

// While the game runs, an empty translation is a warning and the text shows as "%key%"; an
// empty id or key is still an error (the row could not be asked for at all).
TEST(LocalizationTableParse, ForTheRunningGameAnEmptyTranslationIsAWarningNamingItsCell) {
    Duskveil3DLocalization table;
    const std::string csv = kHeader + RowFor("1", "Title") + "2,Go,en,ru,es,de,fr,it,pt,zh,ja,ko,,ar\n";
    const LocalizationLoadResult result = table.Parse(csv, "texts.csv", EmptyCells::ShowKey);
    ASSERT_TRUE(result.Ok()) << result.error;
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_EQ(result.warnings[0], "texts.csv:3: empty 'thai' cell (column 13) (key 'Go'); it shows as %Go%");
    ASSERT_NE(table.Find("Go"), nullptr);
    EXPECT_EQ(table.Find("Go")->Text(LanguageId::Thai), "");

    // A cell that only looks filled is not filled either: it shows as "%key%" too, never as a NUL
    // that cuts the text short or as a blank.
    const LocalizationLoadResult unfilled = table.Parse(
        kHeader + std::string("1,Go,en,ru,es,de, ,it,p\0t,zh,ja,ko,th,ar\n", 41), "texts.csv", EmptyCells::ShowKey);
    ASSERT_TRUE(unfilled.Ok()) << unfilled.error;
    ASSERT_EQ(unfilled.warnings.size(), 2u);
    EXPECT_EQ(unfilled.warnings[0], "texts.csv:2: 'french' cell (column 7) holds only blanks (key 'Go'); it shows as %Go%");
    EXPECT_NE(unfilled.warnings[1].find("holds the control character U+0000"), std::string::npos);
    EXPECT_EQ(table.Find("Go")->Text(LanguageId::French), "");
    EXPECT_EQ(table.Find("Go")->Text(LanguageId::Portuguese), "");

    const LocalizationLoadResult noKey =
        table.Parse(kHeader + "1,,en,ru,es,de,fr,it,pt,zh,ja,ko,th,ar\n", "texts.csv", EmptyCells::ShowKey);
    EXPECT_FALSE(noKey.Ok());
    EXPECT_NE(noKey.error.find("empty 'key' cell"), std::string::npos) << noKey.error;
}

TEST(LocalizationTableParse, AFailedParseDropsTheRowsOfAnEarlierOne) {
    Duskveil3DLocalization table;
    ASSERT_TRUE(table.Parse(kHeader + RowFor("1", "Title"), "a.csv").Ok());
    ASSERT_FALSE(table.Parse(kHeader + "1,Title,en\n", "b.csv").Ok());
    EXPECT_EQ(table.Find("Title"), nullptr);
}

TEST(LocalizationTableFile, AMissingFileIsAnErrorNamingIt) {
    Duskveil3DLocalization table;
    const LocalizationLoadResult result = table.LoadFile("/nonexistent/localization/texts.csv");
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.error.find("/nonexistent/localization/texts.csv"), std::string::npos);
}

// The shipped table: it loads, every constant code asks for has a row, and no cell is
// empty in any language (the loader rejects empty cells, so loading proves it).
TEST(LocalizationTableFile, ShippedTableHasEveryTextIdInEveryLanguage) {
    Duskveil3DLocalization table;
    const std::filesystem::path path = Duskveil3DLocalization::DefaultPath(DUSKVEIL_CONTENT_DIR);
    const LocalizationLoadResult result = table.LoadFile(path);
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(table.SheetName, "texts");
    for (const TextIdEntry& entry : kTextIds) {
        const Duskveil3DLocalizationData* row = table.Find(entry.name);
        ASSERT_NE(row, nullptr) << entry.name;
        for (std::size_t n = 0; n < kLanguageCount; ++n) {
            EXPECT_FALSE(row->Text(static_cast<LanguageId>(n)).empty())
                << entry.name << " " << kLanguageNames[n];
        }
    }
    // Keys the views set on their own (shop pages, roulette reels) are rows too.
    for (const char* key : {"Basic", "Rare", "Legendary", "AbilityCoins", "AbilityStealth", "AbilitySpeed",
                            "AbilityPistol", "AbilityAK47", "AbilityUZI"}) {
        EXPECT_NE(table.Find(key), nullptr) << key;
    }
    // The shop formats the unlock level into this text, so every language must keep the slot.
    const Duskveil3DLocalizationData* locked = table.Find("LockedDesc");
    ASSERT_NE(locked, nullptr);
    for (std::size_t n = 0; n < kLanguageCount; ++n) {
        EXPECT_NE(locked->Text(static_cast<LanguageId>(n)).find("{0}"), std::string::npos)
            << kLanguageNames[n];
    }
}

}  // namespace
}  // namespace duskveil

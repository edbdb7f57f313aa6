/*
 * Checks how the start language is found: locale variables are read from the environment, a locale
 * is cut down to a tag, and a tag is matched to a language. The two matching functions differ on
 * unknown input, as SelectStartLanguage falls back to English while LanguageFromTag gives no
 * language. The environment test uses a fixture that clears the variables first and puts them back
 * afterwards, so the machine's own locale cannot change the result.
 */
#include "game/services/LanguageSelection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace duskveil {
namespace {

TEST(SelectStartLanguage, ChineseInAnyFormGivesChineseSimpAndAllElseEnglish) {
    for (const char* chinese :
         {"zh", "zh-CN", "zh-TW", "zh_TW.UTF-8", "zh-Hant", "zh-Hans-HK", "ZH_cn", "Chinese",
          "ChineseSimplified", "ChineseTraditional", "Chinese Traditional"}) {
        EXPECT_EQ(SelectStartLanguage(chinese), LanguageId::ChineseSimp) << chinese;
    }
    // German or Japanese devices get English too, although LanguageFromTag knows those languages.
    // "zha" guards against matching by prefix: it begins with "zh" but is a different code.
    for (const char* other :
         {"", "en", "en-US", "de", "ru_RU.UTF-8", "ja", "ko-KR", "zu", "zha", "C", "English", "Japanese"}) {
        EXPECT_EQ(SelectStartLanguage(other), LanguageId::English) << other;
    }
}

TEST(LanguageFromTag, CodesRegionalFormsAndNamesPickTheLanguageAndAnythingElseNone) {
    struct Case {
        const char* tag;
        std::optional<LanguageId> language;
    };
    // Upper and lower case count the same, and a region or encoding after the code is ignored.
    // "arab" must give none, although it starts with the code "ar".
    const Case cases[] = {{"ar", LanguageId::Arabic},
                          {"ja-JP", LanguageId::Japanese},
                          {"zh-TW", LanguageId::ChineseSimp},
                          {"pt_BR.UTF-8", LanguageId::Portuguese},
                          {"Thai", LanguageId::Thai},
                          {"chinesesimp", LanguageId::ChineseSimp},
                          {"EN", LanguageId::English},
                          {"xx", std::nullopt},
                          {"", std::nullopt},
                          {"arab", std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageFromTag(c.tag), c.language) << c.tag;
    }
    EXPECT_EQ(LanguageCodes(), "en, ru, es, de, fr, it, pt, zh, ja, ko, th, ar");
}

TEST(LanguageTagFromLocale, DropsEncodingAndModifier) {
    EXPECT_EQ(LanguageTagFromLocale("zh_TW.UTF-8"), "zh-TW");
    EXPECT_EQ(LanguageTagFromLocale("de_DE@euro"), "de-DE");
    EXPECT_EQ(LanguageTagFromLocale("de"), "de");
    // Without its encoding this is plain "C", which like "POSIX" names no language, so the tag is
    // empty.
    EXPECT_EQ(LanguageTagFromLocale("C.UTF-8"), "");
    EXPECT_EQ(LanguageTagFromLocale("POSIX"), "");
}

// Restores the locale variables a test changed.
class LocaleEnvironment : public ::testing::Test {
  protected:
    void SetUp() override {
        for (std::size_t i = 0; i < 3; ++i) {
            const char* value = std::getenv(kNames[i]);
            // The value is copied into a string because the pointer from getenv may not survive
            // later changes to the environment. An unset variable is kept as nullopt, apart from
            // one set to "", so TearDown can restore either state exactly.
            _saved[i] = value ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(kNames[i]);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < 3; ++i) {
            if (_saved[i]) {
                setenv(kNames[i], _saved[i]->c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }

    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> _saved[3];
};

// The variables are added from the weakest to the strongest, so each new one has to win over those
// already set.
TEST_F(LocaleEnvironment, FirstNonEmptyOfLcAllLcMessagesLang) {
    EXPECT_EQ(DeviceLanguageFromEnvironment(), "");
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(DeviceLanguageFromEnvironment(), "de-DE");
    setenv("LC_MESSAGES", "zh_TW.UTF-8", 1);
    EXPECT_EQ(DeviceLanguageFromEnvironment(), "zh-TW");
    setenv("LC_ALL", "", 1);  // set but empty does not count
    EXPECT_EQ(DeviceLanguageFromEnvironment(), "zh-TW");
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(DeviceLanguageFromEnvironment(), "fr-FR");
}

}  // namespace
}  // namespace duskveil

/*
 * Turns the language strings a device or its locale variables give into a LanguageId. Input is
 * lowercased and cut to its primary subtag before comparing, so "ZH-tw" and "zh_TW.UTF-8" both
 * count as "zh". The environment reader yields a tag that the start-language choice accepts as it
 * is, including the empty one, which leads to English.
 */
#include "game/services/LanguageSelection.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace duskveil {
namespace {

std::string Lowercase(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values other than EOF, and bytes above 0x7F are
    // negative where char is signed, hence the unsigned char.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The primary language subtag: "zh" of "zh-Hant-TW", "zh_TW.UTF-8" or "zh".
std::string_view PrimarySubtag(std::string_view tag) {
    return tag.substr(0, tag.find_first_of("-_.@"));
}

bool IsChineseName(std::string_view lowered) {
    // Platform language names, with or without a space between the words.
    constexpr std::array<std::string_view, 6> kNames = {
        "chinese",     "chinesesimplified", "chinesetraditional", "chinese simplified", "chinese traditional",
        "chinesesimp",
    };
    return std::find(kNames.begin(), kNames.end(), lowered) != kNames.end();
}

// ISO 639-1 codes in the order of LanguageId.
constexpr std::array<std::string_view, kLanguageCount> kCodes = {"en", "ru", "es", "de", "fr", "it",
                                                                 "pt", "zh", "ja", "ko", "th", "ar"};

}  // namespace

std::optional<LanguageId> LanguageFromTag(std::string_view tag) {
    // Needs a name of its own, because `primary` is a view into it.
    const std::string lowered = Lowercase(tag);
    const std::string_view primary = PrimarySubtag(lowered);
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
        // Names are compared with the whole tag, so "Arabic" and "ar-EG" match but "Arabic-EG"
        // does not.
        if (primary == kCodes[i] || lowered == Lowercase(kLanguageNames[i])) {
            return static_cast<LanguageId>(i);
        }
    }
    return std::nullopt;
}

std::string LanguageCodes() {
    std::string out;
    for (std::string_view code : kCodes) {
        out.append(out.empty() ? "" : ", ").append(code);
    }
    return out;
}

LanguageId SelectStartLanguage(std::string_view deviceLanguage) {
    const std::string lowered = Lowercase(deviceLanguage);
    const bool chinese = PrimarySubtag(lowered) == "zh" || IsChineseName(lowered);
    return chinese ? LanguageId::ChineseSimp : LanguageId::English;
}

std::string LanguageTagFromLocale(std::string_view locale) {
    // Cutting comes before the test, so "C.UTF-8" also counts as "C".
    std::string tag(locale.substr(0, locale.find_first_of(".@")));
    if (tag == "C" || tag == "POSIX") {
        return {};
    }
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

std::string DeviceLanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable is skipped, but LC_ALL=C ends the search with an empty tag even if
        // LANG names a language.
        if (value != nullptr && *value != '\0') {
            return LanguageTagFromLocale(value);
        }
    }
    return {};
}

}  // namespace duskveil

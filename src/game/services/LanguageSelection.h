#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/services/LanguageId.h"

namespace duskveil {

// The language the game starts in: ChineseSimp on a Chinese device (simplified or
// traditional; both read the simplified texts), English everywhere else. Other languages
// are only reachable through the debug console. Accepts locale codes ("zh", "zh-TW",
// "zh_CN.UTF-8", "zh-Hant") and platform language names ("Chinese", "ChineseTraditional").
LanguageId SelectStartLanguage(std::string_view deviceLanguage);

// An interface language named by its ISO 639-1 code ("ar", "ja", "zh-TW" and other regional
// forms) or by its constant's name in any case ("Arabic", "chinesesimp"); nullopt for anything
// else. The program's --lang takes one, as the debug console's Select Language would set it.
std::optional<LanguageId> LanguageFromTag(std::string_view tag);

// The codes LanguageFromTag knows, in language order ("en, ru, es, ...").
std::string LanguageCodes();

// The desktop stand-in for the phone's system language: the first non-empty of LC_ALL,
// LC_MESSAGES and LANG, reduced to a language tag ("de", "zh-TW"); encoding and modifier
// are dropped and "_" becomes "-". Empty when none is set or the locale is "C"/"POSIX".
std::string DeviceLanguageFromEnvironment();

// The same reduction on a given locale string, for callers that have one.
std::string LanguageTagFromLocale(std::string_view locale);

}  // namespace duskveil

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace duskveil {

// Interface languages. The order is also the order of the language columns of the text
// table and the index the debug console uses, so new languages go at the end.
enum class LanguageId : int {
    English = 0,
    Russian = 1,
    Spanish = 2,
    German = 3,
    French = 4,
    Italian = 5,
    Portuguese = 6,
    ChineseSimp = 7,
    Japanese = 8,
    Korean = 9,
    Thai = 10,
    Arabic = 11,
};

inline constexpr std::size_t kLanguageCount = 12;

// Constant names in declaration order; a name is what the "Language" preference stores.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageNames = {
    "English",    "Russian",     "Spanish",  "German", "French", "Italian",
    "Portuguese", "ChineseSimp", "Japanese", "Korean", "Thai",   "Arabic",
};

inline std::span<const std::string_view> LanguageIdNames() {
    return kLanguageNames;
}

// "" for a value outside the enum.
inline constexpr std::string_view LanguageIdName(LanguageId id) {
    const auto index = static_cast<std::size_t>(id);
    return index < kLanguageCount ? kLanguageNames[index] : std::string_view{};
}

// Exact, case-sensitive match of a constant name.
inline constexpr std::optional<LanguageId> LanguageIdFromName(std::string_view name) {
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
        if (kLanguageNames[i] == name) {
            return static_cast<LanguageId>(i);
        }
    }
    return std::nullopt;
}

// Languages written from right to left; their labels mirror left and right alignment.
inline constexpr bool IsRightToLeft(LanguageId id) {
    return id == LanguageId::Arabic;
}

}  // namespace duskveil

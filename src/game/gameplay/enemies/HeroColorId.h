#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace duskveil {

// An enemy's colour, which picks the dead body's material and the blood colour.
// HERO_YELLOW is the hero's own.
enum class HeroColorId : int {
    CYAN = 0,
    BLUE = 1,
    GREEN = 2,
    RED = 3,
    PINK = 4,
    HERO_YELLOW = 5,
};

// Constant names in value order; they are the values level files use.
inline constexpr std::array<std::string_view, 6> kHeroColorIdNames = {
    "CYAN", "BLUE", "GREEN", "RED", "PINK", "HERO_YELLOW",
};

// "" for a value outside the enum.
inline constexpr std::string_view HeroColorIdName(HeroColorId value) {
    const auto index = static_cast<std::size_t>(value);
    return index < kHeroColorIdNames.size() ? kHeroColorIdNames[index] : std::string_view{};
}

// Exact, case-sensitive match of a constant name.
inline constexpr std::optional<HeroColorId> HeroColorIdFromName(std::string_view name) {
    for (std::size_t i = 0; i < kHeroColorIdNames.size(); ++i) {
        if (kHeroColorIdNames[i] == name) {
            return static_cast<HeroColorId>(i);
        }
    }
    return std::nullopt;
}

}  // namespace duskveil

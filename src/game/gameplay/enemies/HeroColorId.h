#pragma once

#include <array>

#include <cstddef>
#include <optional>
#include <string_view>
#include "game/data/EnumNames.h"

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
    return NameIn(kHeroColorIdNames, value);
}

// Exact, case-sensitive match of a constant name.
inline constexpr std::optional<HeroColorId> HeroColorIdFromName(std::string_view name) {
    return ValueIn<HeroColorId>(kHeroColorIdNames, name);
}

}  // namespace duskveil

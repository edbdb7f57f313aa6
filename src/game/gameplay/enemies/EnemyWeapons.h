#pragma once

#include <array>

#include <cstddef>
#include <optional>
#include <string_view>
#include "game/data/EnumNames.h"

namespace duskveil {

// The weapon an armed enemy carries; the value is also the attack animation's id.
enum class EnemyWeapons : int {
    Hammer = 0,
    Gun = 1,
    Uzi = 2,
    Ak47 = 3,
};

// Constant names in value order; they are the values level files use.
inline constexpr std::array<std::string_view, 4> kEnemyWeaponsNames = {
    "Hammer",
    "Gun",
    "Uzi",
    "Ak47",
};

// "" for a value outside the enum.
inline constexpr std::string_view EnemyWeaponsName(EnemyWeapons value) {
    return NameIn(kEnemyWeaponsNames, value);
}

// Exact, case-sensitive match of a constant name.
inline constexpr std::optional<EnemyWeapons> EnemyWeaponsFromName(std::string_view name) {
    return ValueIn<EnemyWeapons>(kEnemyWeaponsNames, name);
}

}  // namespace duskveil

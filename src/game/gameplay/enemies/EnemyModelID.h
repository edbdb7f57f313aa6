#pragma once

#include <array>

#include <cstddef>
#include <optional>
#include <string_view>
#include "game/data/EnumNames.h"

namespace duskveil {

// An enemy's body build; it also picks the dead-body model.
enum class EnemyModelID : int {
    BIG = 0,
    MEDIUM = 1,
    SMALL = 2,
};

// Constant names in value order; they are the values level files use.
inline constexpr std::array<std::string_view, 3> kEnemyModelIDNames = {
    "BIG",
    "MEDIUM",
    "SMALL",
};

// "" for a value outside the enum.
inline constexpr std::string_view EnemyModelIDName(EnemyModelID value) {
    return NameIn(kEnemyModelIDNames, value);
}

// Exact, case-sensitive match of a constant name.
inline constexpr std::optional<EnemyModelID> EnemyModelIDFromName(std::string_view name) {
    return ValueIn<EnemyModelID>(kEnemyModelIDNames, name);
}

}  // namespace duskveil

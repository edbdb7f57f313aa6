#pragma once

#include <array>

#include <cstddef>
#include <optional>
#include <string_view>
#include "game/data/EnumNames.h"

namespace duskveil {

// The skin an enemy's dead body wears.
enum class EnemySkinId : int {
    NORMAL = 0,
    FISHER = 1,
    RUNNER = 2,
};

// Constant names in value order; they are the values level files use.
inline constexpr std::array<std::string_view, 3> kEnemySkinIdNames = {
    "NORMAL",
    "FISHER",
    "RUNNER",
};

// "" for a value outside the enum.
inline constexpr std::string_view EnemySkinIdName(EnemySkinId value) {
    return NameIn(kEnemySkinIdNames, value);
}

// Exact, case-sensitive match of a constant name.
inline constexpr std::optional<EnemySkinId> EnemySkinIdFromName(std::string_view name) {
    return ValueIn<EnemySkinId>(kEnemySkinIdNames, name);
}

}  // namespace duskveil

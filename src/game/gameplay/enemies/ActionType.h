#pragma once

#include <array>

#include <cstddef>
#include <optional>
#include <string_view>
#include "game/data/EnumNames.h"

namespace duskveil {

// What an enemy's action does. The first three are authored in a level's chain; the others
// are reactions the enemy creates for itself while playing.
enum class ActionType : int {
    MOVE = 0,
    STAND = 1,
    DO_QUEST = 2,
    WATCHING_FOR_HERO = 3,
    ATTACKING_HERO = 4,
    REPORT_DEAD_BODY = 5,
};

// Constant names in value order; they are the values level files use.
inline constexpr std::array<std::string_view, 6> kActionTypeNames = {
    "MOVE", "STAND", "DO_QUEST", "WATCHING_FOR_HERO", "ATTACKING_HERO", "REPORT_DEAD_BODY",
};

// "" for a value outside the enum.
inline constexpr std::string_view ActionTypeName(ActionType value) {
    return NameIn(kActionTypeNames, value);
}

// Exact, case-sensitive match of a constant name.
inline constexpr std::optional<ActionType> ActionTypeFromName(std::string_view name) {
    return ValueIn<ActionType>(kActionTypeNames, name);
}

}  // namespace duskveil

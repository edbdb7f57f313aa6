#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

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
    const auto index = static_cast<std::size_t>(value);
    return index < kActionTypeNames.size() ? kActionTypeNames[index] : std::string_view{};
}

// Exact, case-sensitive match of a constant name.
inline constexpr std::optional<ActionType> ActionTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kActionTypeNames.size(); ++i) {
        if (kActionTypeNames[i] == name) {
            return static_cast<ActionType>(i);
        }
    }
    return std::nullopt;
}

}  // namespace duskveil

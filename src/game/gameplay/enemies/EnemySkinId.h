#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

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
    const auto index = static_cast<std::size_t>(value);
    return index < kEnemySkinIdNames.size() ? kEnemySkinIdNames[index] : std::string_view{};
}

// Exact, case-sensitive match of a constant name.
inline constexpr std::optional<EnemySkinId> EnemySkinIdFromName(std::string_view name) {
    for (std::size_t i = 0; i < kEnemySkinIdNames.size(); ++i) {
        if (kEnemySkinIdNames[i] == name) {
            return static_cast<EnemySkinId>(i);
        }
    }
    return std::nullopt;
}

}  // namespace duskveil

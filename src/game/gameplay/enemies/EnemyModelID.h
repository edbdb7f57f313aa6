#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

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
    const auto index = static_cast<std::size_t>(value);
    return index < kEnemyModelIDNames.size() ? kEnemyModelIDNames[index] : std::string_view{};
}

// Exact, case-sensitive match of a constant name.
inline constexpr std::optional<EnemyModelID> EnemyModelIDFromName(std::string_view name) {
    for (std::size_t i = 0; i < kEnemyModelIDNames.size(); ++i) {
        if (kEnemyModelIDNames[i] == name) {
            return static_cast<EnemyModelID>(i);
        }
    }
    return std::nullopt;
}

}  // namespace duskveil

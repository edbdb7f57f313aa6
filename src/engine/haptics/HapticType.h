/*
 * Names the haptic patterns and converts between them and their text. Both directions use one
 * table, indexed by enumerator value.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine::haptics {

// The feedback patterns a phone's haptics offer: selection ticks, notification patterns and
// impacts of three weights.
enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    Rigid,
    Soft
};

// Must keep the order and number of the enumerators: LightImpact has value 4, so its name stands
// at index 4.
inline constexpr std::array<std::string_view, 9> kHapticTypeNames = {
    "Selection",    "Success",     "Warning", "Failure", "LightImpact",
    "MediumImpact", "HeavyImpact", "Rigid",   "Soft",
};

inline constexpr std::string_view HapticTypeName(HapticType type) {
    return kHapticTypeNames[static_cast<std::size_t>(type)];
}

// Matches the whole name, case included; anything else gives nullopt.
inline constexpr std::optional<HapticType> HapticTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kHapticTypeNames.size(); ++i) {
        if (kHapticTypeNames[i] == name) {
            return static_cast<HapticType>(i);
        }
    }
    return std::nullopt;
}

}  // namespace engine::haptics

#pragma once

#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace duskveil {

// The game's haptic feedback kinds; the names are the haptics library's type names, which is
// how a kind is turned into the library's type.
enum class HapticKind {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    Rigid = 7,
    Soft = 8,
};

template <>
struct EnumNameTable<HapticKind> {
    static constexpr std::array<std::string_view, 9> names = {
        "Selection",    "Success",     "Warning", "Failure", "LightImpact",
        "MediumImpact", "HeavyImpact", "Rigid",   "Soft",
    };
};

}  // namespace duskveil

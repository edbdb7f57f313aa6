#pragma once

#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace duskveil {

// Unlockable abilities; a constant's name is the preference key of the ability's progress record.
enum class AbilityNames : int {
    ABILITY_STEALTH = 0,
};

template <>
struct EnumNameTable<AbilityNames> {
    static constexpr std::array<std::string_view, 1> names = {"ABILITY_STEALTH"};
};

}  // namespace duskveil

/*
 * Tells melee weapons from ranged ones, with each name at the index of its value.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace duskveil {

enum class WeaponType : int {
    MELEE = 0,
    RANGE = 1,
};

template <>
struct EnumNameTable<WeaponType> {
    static constexpr std::array<std::string_view, 2> names = {"MELEE", "RANGE"};
};

}  // namespace duskveil

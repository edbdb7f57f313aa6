/*
 * Tells weapons from abilities; the name table must stay in value order, because lookups index it.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace duskveil {

enum class OpenableItemTypes : int {
    WEAPON = 0,
    ABILITY = 1,
};

template <>
struct EnumNameTable<OpenableItemTypes> {
    static constexpr std::array<std::string_view, 2> names = {"WEAPON", "ABILITY"};
};

}  // namespace duskveil

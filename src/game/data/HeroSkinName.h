#pragma once

#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace duskveil {

// Every hero skin. A constant's name is the skin's stored text form ("CurrentSkin",
// "BuyedSkins"), so names and values never change. What a player reads is the skin's title in
// the translation table, never this name.
enum class HeroSkinName : int {
    Basic = 0,
    Batman = 1,
    Cook = 2,
    Cop = 3,
    Disco = 4,
    Flash = 5,
    Football = 6,
    Gopnik = 7,
    Kimono = 8,
    Lumberjack = 9,
    Officeworker = 10,
    Pants = 11,
    Rocker = 12,
    Spiderman = 13,
    Superman = 14,
    Suspenders = 15,
    Swimsuit = 16,
    Thief = 17,
    Wonderwoman = 18,
};

template <>
struct EnumNameTable<HeroSkinName> {
    static constexpr std::array<std::string_view, 19> names = {
        "Basic",    "Batman",    "Cook",     "Cop",        "Disco",    "Flash",  "Football",
        "Gopnik",   "Kimono",    "Lumberjack", "Officeworker", "Pants", "Rocker", "Spiderman",
        "Superman", "Suspenders", "Swimsuit", "Thief",      "Wonderwoman",
    };
};

}  // namespace duskveil

#pragma once

#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace duskveil {

// The pieces a skin can wear over the hero's figure. Each kind has one shape, built in 3D on the
// hero (looks/HeroSkinLooks) and painted in 2D for the shop's icons (toolkit/SkinPortraits);
// the skin catalogue gives each piece its colour.
enum class SkinAccessory : int {
    // On the head.
    Cap = 0,
    ChefHat,
    PoliceCap,
    Beanie,
    EyeMask,
    Balaclava,
    Helmet,
    WingedHelmet,
    Goggles,
    Sunglasses,
    Afro,
    Mohawk,
    // On the body.
    Tie,
    Scarf,
    Braces,
    Belt,
    Checks,
    Stripes,
    SideStripes,
    Number,
    Obi,
    Medallion,
    Star,
    Bolt,
    Badge,
    Cape,
    Bag,
};

template <>
struct EnumNameTable<SkinAccessory> {
    static constexpr std::array<std::string_view, 27> names = {
        "Cap",    "ChefHat", "PoliceCap", "Beanie",  "EyeMask",     "Balaclava", "Helmet",
        "WingedHelmet", "Goggles", "Sunglasses", "Afro", "Mohawk", "Tie",     "Scarf",
        "Braces", "Belt",    "Checks",    "Stripes", "SideStripes", "Number",    "Obi",
        "Medallion", "Star", "Bolt",      "Badge",   "Cape",        "Bag",
    };
};

}  // namespace duskveil

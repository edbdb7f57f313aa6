#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/data/WeaponNames.h"

namespace duskveil {

namespace sprite_paint {
class Canvas;
}

// The weapons' pictures for the shop and the weapon-unlock screen, painted by code: melee weapons
// across the picture from the lower left (handle) to the upper right (tip), guns side on, muzzle to
// the right. Each has a grey twin for a weapon not owned yet.
namespace weapon_icons {

inline constexpr glm::ivec2 kSize{128, 128};

// "weapon_knife", "weapon_fire_axe", ..., "weapon_range_ak47": "weapon_" and the constant's name
// without its "WEAPON_", in lower case (the weapon catalogue's spriteID).
std::string SpriteName(WeaponNames weapon);
// SpriteName + "_gray".
std::string GraySpriteName(WeaponNames weapon);

void Paint(sprite_paint::Canvas& canvas, WeaponNames weapon, bool gray);

struct Icon {
    std::string name;
    WeaponNames weapon;
    bool gray;
};
// Both pictures of every weapon.
std::vector<Icon> All();

}  // namespace weapon_icons
}  // namespace duskveil

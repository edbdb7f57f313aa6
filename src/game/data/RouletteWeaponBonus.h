#pragma once

#include "game/data/HeroWeaponName.h"

namespace duskveil {

// The ranged weapon the roulette lent the player for the rest of the world.
struct RouletteWeaponBonus {
    HeroWeaponName WeaponName = HeroWeaponName::R_PISTOL;
    int Level = 1;
};

}  // namespace duskveil

#pragma once

#include "game/data/HeroWeaponName.h"
#include "game/data/RouletteAbilityBonus.h"

namespace duskveil {

// The ranged weapon the roulette lent the player for the rest of the world. A plain value:
// copying it gives an independent record.
struct RouletteWeaponBonus {
    HeroWeaponName WeaponName = HeroWeaponName::R_PISTOL;
    int Level = 1;
    RouletteBonusType Type = RouletteBonusType::RANGE_WEAPON;

    RouletteWeaponBonus Copy() const { return *this; }
    bool operator==(const RouletteWeaponBonus&) const = default;
};

}  // namespace duskveil

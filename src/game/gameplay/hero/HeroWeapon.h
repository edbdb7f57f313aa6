#pragma once

#include "game/gameplay/hero/EquipmentCooldownComponent.h"

namespace duskveil {

// The hero's weapon cooldown: used by an attack, cools down, ready again.
class HeroWeapon : public EquipmentCooldownComponent {
  public:
    // Never runs out and ends each use by itself after UseDuration.
    void Init() {
        IsConsumable = false;
        IsAutoFinishable = true;
    }
};

}  // namespace duskveil

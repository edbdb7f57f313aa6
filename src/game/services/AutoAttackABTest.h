#pragma once

#include "game/services/Decision.h"

namespace duskveil {

// The AutoAttack test's variant in which the hero strikes by itself: a 2 s weapon cooldown, the
// weapon used at once, attack-zone radii of 1.8 (ranged) and 0.6 (melee), and no attack button.
// Those effects land with the hero controller and the in-game screen; until then this variant
// behaves like the base.
class AutoAttackABTest : public Decision {
  public:
    static constexpr float kCooldownSeconds = 2.0f;
    static constexpr float kEyeRangeShoot = 1.8f;
    static constexpr float kEyeRangeMelee = 0.6f;

    void Execute() override { Decision::Execute(); }
};

}  // namespace duskveil

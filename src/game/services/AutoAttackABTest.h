#pragma once

#include "engine/core/Object.h"
#include "game/services/Decision.h"

namespace duskveil {

class HeroController;

// The AutoAttack test's variant in which the hero strikes by itself: a 2 s weapon cooldown, the
// weapon used at once, attack-zone radii of 1.8 (ranged) and 0.6 (melee), and no attack button.
// The HUD runs it just before each level's play begins and the hero whenever an enemy enters
// its reach or its weapon is ready again, so the narrow radii hold from the first level on.
class AutoAttackABTest : public Decision {
  public:
    static constexpr float kCooldownSeconds = 2.0f;
    static constexpr float kEyeRangeShoot = 1.8f;
    static constexpr float kEyeRangeMelee = 0.6f;

    // The hero it drives (a scene value); the scene's hero when not set.
    engine::Ref<HeroController> heroController;

    void Execute() override;

  private:
    HeroController* Hero();
    void HideAttackButton();
};

}  // namespace duskveil

#pragma once

#include "engine/core/Transform.h"
#include "game/gameplay/enemies/AIChainAction.h"

namespace duskveil {

// What the watch and the attack reactions share: whom they look at and whether the enemy has
// lost sight of the hero and is only waiting out its alert.
class HeroWatchAction : public AIChainAction {
  public:
    explicit HeroWatchAction(::duskveil::ActionType type) : AIChainAction(type) { IsSingleAction = true; }

    bool IsCooldown = false;
    engine::Ref<engine::GameObject> TargetHeroTransform;
    double CooldownTimestamp = 0.0;
};

}  // namespace duskveil

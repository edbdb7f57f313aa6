#pragma once

#include "game/gameplay/enemies/HeroWatchAction.h"

namespace duskveil {

// An armed enemy turns on the hero it noticed and attacks.
class AttackHeroAction : public HeroWatchAction {
  public:
    AttackHeroAction() : HeroWatchAction(::duskveil::ActionType::ATTACKING_HERO) {}
};

}  // namespace duskveil

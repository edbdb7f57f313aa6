#pragma once

#include "game/gameplay/enemies/HeroWatchAction.h"

namespace duskveil {

// An unarmed enemy stares at the hero it noticed.
class WatchForHeroAction : public HeroWatchAction {
  public:
    WatchForHeroAction() : HeroWatchAction(::duskveil::ActionType::WATCHING_FOR_HERO) {}
};

}  // namespace duskveil

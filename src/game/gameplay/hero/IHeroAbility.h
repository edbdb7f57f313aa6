#pragma once

#include "game/gameplay/hero/HeroAbtilityType.h"

namespace duskveil {

// An ability the hero may carry besides its weapon.
class IHeroAbility {
  public:
    virtual ~IHeroAbility() = default;
    virtual HeroAbtilityType GetAbilityType() const = 0;
};

}  // namespace duskveil

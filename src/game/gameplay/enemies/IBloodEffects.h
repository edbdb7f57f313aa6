#pragma once

#include "game/gameplay/enemies/HeroColorId.h"

namespace engine {
class ParticleSystem;
}

namespace duskveil {

// Where a dying character takes its blood from: the scene's pre-made effects, one per colour.
// A component of the start scene implements it; deaths find it by this type.
class IBloodEffects {
  public:
    virtual ~IBloodEffects() = default;
    // Null for a colour that has no effect.
    virtual engine::ParticleSystem* GetBloodByColor(HeroColorId color) = 0;
};

}  // namespace duskveil

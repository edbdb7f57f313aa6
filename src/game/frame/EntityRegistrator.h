#pragma once

#include "engine/core/Component.h"

namespace engine::ecs {
class Engine;
}

namespace duskveil {

// Moves a level's entities into and out of the ECS engine around each level
// exchange, so node lists only ever hold live objects.
class EntityRegistrator : public engine::Component {
  public:
    // Everything under "Level", then under "World", then the initialise pass.
    void Register();
    // De-initialise pass, entities under "Level" (when present) and "World"
    // leave, clean-up pass.
    void UnRegister();

  protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace duskveil

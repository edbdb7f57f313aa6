#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ContactListener.h"

namespace duskveil {

// A kill volume with no timing of its own: a trigger collider on the same object, and every
// character that enters it dies (TrapDamage). Spikes carry one on their blades.
class KillingAllTrap : public engine::Component, public engine::ContactListener {
  public:
    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace duskveil

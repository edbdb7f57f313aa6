#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ContactListener.h"

namespace duskveil {

// The beam object a Laser switches on and off: its trigger collider is the kill volume of the
// beam, so it kills only while the beam is active.
class LaserBeam : public engine::Component, public engine::ContactListener {
  public:
    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace duskveil

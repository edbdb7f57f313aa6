#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactListener.h"

namespace duskveil {

class Health;

// An enemy's bullet. Its contact is only recorded here; the BulletSystem turns it into damage
// (or none) in the next frame pass and moves the bullet meanwhile, along its own up axis.
class Bullet : public engine::Component, public engine::ContactListener {
  public:
    int damage = 1;
    float speed = 2.0f;  // units per second
    // Effect templates by resource path; empty for none.
    std::string impactParticle;
    std::string projectileParticle;
    std::string muzzleParticle;
    // The guard who fired it, named when the shot kills.
    std::string shooter;

    engine::Ref<Health> VictimHealth;
    bool HasCollision = false;
    bool IsSpawned = false;
    bool CollidedWithPlayer = false;

    // A rotation whose up axis points along aim (flattened onto the floor): what a shooter gives
    // a new bullet so that it flies that way.
    static glm::quat AimRotation(const glm::vec3& aim);

    // Other triggers (zones, cones' volumes) neither stop nor hurt.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    // Records a hit on that object (the first one counts), as a contact does.
    void Hit(engine::GameObject& other);

  protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace duskveil

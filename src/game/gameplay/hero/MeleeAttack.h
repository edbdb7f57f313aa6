#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactListener.h"

namespace engine {
class Transform;
}

namespace duskveil {

class Health;

// A hit volume on an enemy's melee weapon, active only while the blow lands. It records whom it
// touched; the MeleeAttackSystem applies the damage. One victim per cooldown.
class MeleeAttack : public engine::Component, public engine::ContactListener {
  public:
    int damage = 1;
    float cooldown = 1.0f;  // seconds
    double nextCooldownTime = 0.0;
    engine::Ref<engine::GameObject> impactParticlePosition;
    std::string impactParticle;  // effect template by resource path; empty for none

    bool AttackOnCooldown = false;
    engine::Ref<Health> VictimHealth;
    bool HasCollision = false;

    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    void Update() override;
};

}  // namespace duskveil

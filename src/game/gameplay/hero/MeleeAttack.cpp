/*
 * Records a touch for MeleeAttackSystem to settle: the first collider with a Health on it or above
 * it starts the cooldown, and further touches are ignored until Update sees the cooldown time
 * passed.
 */
#include "game/gameplay/hero/MeleeAttack.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/enemies/Health.h"

namespace duskveil {

void MeleeAttack::OnTriggerEnter(engine::Collider& other) {
    if (AttackOnCooldown) {
        return;
    }
    Health* victim = other.gameObject().GetComponentInParent<Health>();
    VictimHealth = victim;
    if (victim == nullptr) {
        return;
    }
    HasCollision = true;
    AttackOnCooldown = true;
    nextCooldownTime = world().time().time + cooldown;
}

void MeleeAttack::Update() {
    if (AttackOnCooldown && world().time().time > nextCooldownTime) {
        AttackOnCooldown = false;
    }
}

}  // namespace duskveil

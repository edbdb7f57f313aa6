/*
 * Looks for Health on the entering object and deals the damage with the trap's kind as its cause;
 * objects without Health are ignored.
 */
#include "game/gameplay/level_objects/TrapDamage.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/enemies/Health.h"

namespace duskveil {

void TrapDamage::OnEnter(engine::Collider& other, DamageCause::Kind trap) {
    if (Health* health = other.gameObject().GetComponent<Health>()) {
        health->GetDamage(kDamage, {trap, {}});
    }
}

}  // namespace duskveil

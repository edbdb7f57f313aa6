#include "game/gameplay/level_objects/KillingAllTrap.h"

#include "game/gameplay/level_objects/TrapDamage.h"

namespace duskveil {

void KillingAllTrap::OnTriggerEnter(engine::Collider& other) {
    TrapDamage::OnEnter(other);
}

}  // namespace duskveil

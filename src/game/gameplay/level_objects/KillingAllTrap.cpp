#include "game/gameplay/level_objects/KillingAllTrap.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/level_objects/Spikes.h"
#include "game/gameplay/level_objects/TrapDamage.h"

namespace duskveil {

void KillingAllTrap::OnTriggerEnter(engine::Collider& other) {
    // The spikes' blades are a kill volume on the plate; any other is a pit.
    const engine::GameObject* parent = gameObject().parent();
    const bool blades = parent != nullptr && parent->GetComponent<Spikes>() != nullptr;
    TrapDamage::OnEnter(other, blades ? DamageCause::Kind::Spikes : DamageCause::Kind::Pit);
}

}  // namespace duskveil

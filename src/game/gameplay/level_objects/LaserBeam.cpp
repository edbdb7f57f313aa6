/*
 * Hands each collider that enters the beam's trigger to TrapDamage, naming Laser as the cause.
 */
#include "game/gameplay/level_objects/LaserBeam.h"

#include "game/gameplay/level_objects/TrapDamage.h"

namespace duskveil {

void LaserBeam::OnTriggerEnter(engine::Collider& other) {
    TrapDamage::OnEnter(other, DamageCause::Kind::Laser);
}

}  // namespace duskveil

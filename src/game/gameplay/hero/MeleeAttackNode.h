/*
 * Picks out the entities MeleeAttackSystem walks, by their MeleeAttack component.
 */
#pragma once

#include "engine/ecs/Node.h"
#include "game/gameplay/hero/MeleeAttack.h"

namespace duskveil {

struct MeleeAttackNode : engine::ecs::Node<MeleeAttack> {};

}  // namespace duskveil

/*
 * Groups the two components that DeathSystem reads together for one entity.
 */
#pragma once

#include "engine/ecs/Node.h"
#include "game/gameplay/enemies/CharacterDeath.h"
#include "game/gameplay/enemies/Health.h"

namespace duskveil {

struct DeathNode : engine::ecs::Node<Health, CharacterDeath> {};

}  // namespace duskveil

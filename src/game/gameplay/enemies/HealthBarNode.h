/*
 * Groups the two components an entity needs for HealthBarSystem to track it.
 */
#pragma once

#include "engine/ecs/Node.h"
#include "game/gameplay/enemies/Health.h"
#include "game/gameplay/enemies/HealthBarParameters.h"

namespace duskveil {

struct HealthBarNode : engine::ecs::Node<Health, HealthBarParameters> {};

}  // namespace duskveil

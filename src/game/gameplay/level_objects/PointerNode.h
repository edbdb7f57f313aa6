/*
 * Declares an ECS node type whose one component is Pointer.
 */
#pragma once

#include "engine/ecs/Node.h"
#include "game/gameplay/level_objects/Pointer.h"

namespace duskveil {

struct PointerNode : engine::ecs::Node<Pointer> {};

}  // namespace duskveil

/*
 * The node type through which BulletSystem gets the entities that carry a Bullet.
 */
#pragma once

#include "engine/ecs/Node.h"
#include "game/gameplay/hero/Bullet.h"

namespace duskveil {

struct BulletNode : engine::ecs::Node<Bullet> {};

}  // namespace duskveil

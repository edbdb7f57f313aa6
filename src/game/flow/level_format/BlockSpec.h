#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "game/flow/level_format/ObjectId.h"

namespace duskveil {

// A solid box standing on the floor: a wall or an obstacle (a desk, crates). Both block walking
// and sight; they differ only in how they are built and drawn.
struct BlockSpec {
    ObjectId id = 0;
    std::string name;
    // Centre of the footprint on the floor (y = 0); the box rises from there by `height`.
    glm::vec3 center{0.0f};
    // Width along the box's own right axis, depth along its own forward axis.
    glm::vec2 size{0.0f};
    float yaw = 0.0f;
    float height = 0.0f;
};

}  // namespace duskveil

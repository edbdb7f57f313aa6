#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "game/flow/level_format/ObjectId.h"

namespace duskveil {

// A walkable rectangle of floor (world units, on y = 0).
struct FloorSpec {
    ObjectId id = 0;
    std::string name;
    glm::vec3 center{0.0f};
    // Width along the rectangle's own right axis, depth along its own forward axis.
    glm::vec2 size{0.0f};
    float yaw = 0.0f;
};

}  // namespace duskveil

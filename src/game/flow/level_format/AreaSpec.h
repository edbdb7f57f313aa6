#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "game/flow/level_format/ObjectId.h"

namespace duskveil {

// A rectangle of floor that a level object covers (a trap's reach). The same placement as a
// block's footprint, without a height.
struct AreaSpec {
    ObjectId id = 0;
    std::string name;
    // Centre on the floor (y = 0).
    glm::vec3 center{0.0f};
    // Width along the area's own right axis, depth along its own forward axis.
    glm::vec2 size{0.0f};
    float yaw = 0.0f;
};

}  // namespace duskveil

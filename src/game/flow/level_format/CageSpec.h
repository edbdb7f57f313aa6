#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "game/flow/level_format/ObjectId.h"

namespace duskveil {

// A cage with a hostage in it; a key (or a video) opens it.
struct CageSpec {
    ObjectId id = 0;
    std::string name;
    glm::vec3 position{0.0f};
    // The side its door opens towards; the freed hostage steps out that way.
    float yaw = 0.0f;
    // The hostage inside; always a hostage of the same map.
    ObjectId hostage = 0;
};

}  // namespace duskveil

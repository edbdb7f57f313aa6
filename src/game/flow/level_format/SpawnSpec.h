#pragma once

#include <glm/vec3.hpp>

#include "game/flow/level_format/ObjectId.h"

namespace duskveil {

// Where the hero starts a level and which way it faces.
struct SpawnSpec {
    ObjectId id = 0;
    glm::vec3 position{0.0f};
    float yaw = 0.0f;
};

}  // namespace duskveil

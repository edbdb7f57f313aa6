#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "game/flow/level_format/ObjectId.h"

namespace duskveil {

// A chest that pays its coins when the hero walks up to it.
struct ChestSpec {
    ObjectId id = 0;
    std::string name;
    glm::vec3 position{0.0f};
    // The side its lid opens towards.
    float yaw = 0.0f;
};

}  // namespace duskveil

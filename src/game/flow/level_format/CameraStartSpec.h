#pragma once

#include <glm/vec3.hpp>

#include "game/flow/level_format/ObjectId.h"

namespace duskveil {

// The camera's view when a level starts.
struct CameraStartSpec {
    ObjectId id = 0;
    // World position; y is the authored height above the floor.
    glm::vec3 position{0.0f};
    // Degrees, engine order (pitch about x, yaw about y, roll 0); a positive pitch looks down.
    glm::vec3 euler{0.0f};
};

}  // namespace duskveil

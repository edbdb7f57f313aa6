#pragma once

#include <glm/vec3.hpp>

namespace duskveil {

struct MoveParams {
    // In the frame of the enemy's parent (see EnemyController::GlobalTarget).
    glm::vec3 TargetPosition{0.0f};
};

}  // namespace duskveil

#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace duskveil {

// Where a body part lay in its template (local), so a reused body starts from its pose.
struct StartPosData {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace duskveil

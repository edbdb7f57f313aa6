#pragma once

#include <glm/vec3.hpp>

namespace duskveil {

// One ray of a drawn vision sector.
struct ViewCastInfo {
    bool hit = false;
    glm::vec3 point{0.0f};  // world
    float dst = 0.0f;
    float angle = 0.0f;  // degrees, in the cone's frame
};

}  // namespace duskveil

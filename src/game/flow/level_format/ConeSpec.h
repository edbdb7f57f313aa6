#pragma once

#include <glm/vec4.hpp>

namespace duskveil {

// The authored part of one vision cone.
struct ConeSpec {
    float viewRadius = 0.0f;
    // Full opening angle, degrees.
    float viewAngle = 0.0f;
    // Rays per degree of the drawn sector.
    float meshResolution = 0.0f;
    // Colour of the drawn sector at rest (RGBA, 0..1).
    glm::vec4 colour{1.0f};
    // False: the cone sees but is never drawn.
    bool drawn = true;
};

}  // namespace duskveil

#pragma once

#include <glm/glm.hpp>

namespace engine {

// Where a straight walk over the mesh meets the mesh's edge.
struct NavMeshHit {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f};  // of the edge, in the floor plane, pointing back towards the walker
    float distance = 0.0f;   // walked in the floor plane from the start
};

}  // namespace engine

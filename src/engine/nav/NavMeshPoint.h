#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

// A point on a navigation mesh and the polygon it lies in. The polygon id only
// means something to the mesh that produced it.
struct NavMeshPoint {
    glm::vec3 position{0.0f};
    std::uint64_t polygon = 0;
};

}  // namespace engine

#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

// The corners an agent walks through, from its start to the end of the path.
// A partial path ends at the reachable point closest to the requested target.
struct NavMeshPath {
    std::vector<glm::vec3> corners;
    bool complete = false;
};

}  // namespace engine

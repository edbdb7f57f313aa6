#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/NavMeshBox.h"

namespace engine {

// A walkable floor area: a simple polygon (convex or not, either winding) in
// the floor plane; each point's y is the floor's height there.
struct NavMeshFloor {
    std::vector<glm::vec3> outline;

    // The top face of a floor slab (a flat floor plane is a box of height 0).
    static NavMeshFloor FromBox(const NavMeshBox& box);

    // Triangles covering the outline, as index triples into it; empty when the
    // outline has fewer than three points, crosses itself or has no area.
    std::vector<int> Triangulate() const;
};

}  // namespace engine

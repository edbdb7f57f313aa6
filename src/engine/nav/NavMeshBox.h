#pragma once

#include <array>

#include <glm/glm.hpp>

namespace engine {

// A box standing in the level, turned about the vertical axis: a wall, a crate,
// or a floor slab whose top is walked on.
struct NavMeshBox {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};     // full extents along the box's own axes
    float yawDegrees = 0.0f;  // 0 keeps the box's axes on the world's, 90 turns +z to +x

    float bottom() const { return center.y - size.y * 0.5f; }
    float top() const { return center.y + size.y * 0.5f; }
    // The four corners of the box's footprint at the given height, in order around it.
    std::array<glm::vec3, 4> Footprint(float height) const;
};

}  // namespace engine

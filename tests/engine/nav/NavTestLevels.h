#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/MathUtil.h"
#include "engine/nav/NavMeshBuildInput.h"

namespace engine::navtest {

inline NavMeshBox Floor(glm::vec3 center, float sizeX, float sizeZ) {
    return {center, {sizeX, 0.0f, sizeZ}, 0.0f};
}

inline NavMeshBox Wall(glm::vec3 center, glm::vec3 size, float yaw = 0.0f) {
    return {center, size, yaw};
}

// Flat distance from a point to a box's footprint; 0 inside it.
inline float DistanceToFootprint(const glm::vec3& point, const NavMeshBox& box) {
    const glm::vec3 local =
        glm::inverse(math::EulerDegrees(0.0f, box.yawDegrees, 0.0f)) * (point - box.center);
    const float dx = std::max(std::abs(local.x) - box.size.x * 0.5f, 0.0f);
    const float dz = std::max(std::abs(local.z) - box.size.z * 0.5f, 0.0f);
    return std::sqrt(dx * dx + dz * dz);
}

// The closest any point of the polyline comes to the box's footprint.
inline float ClosestApproach(const std::vector<glm::vec3>& polyline, const NavMeshBox& box) {
    float closest = 1e9f;
    for (std::size_t i = 1; i < polyline.size(); ++i) {
        const float length = math::FlatDistance(polyline[i - 1], polyline[i]);
        const int samples = std::max(1, static_cast<int>(length / 0.02f));
        for (int s = 0; s <= samples; ++s) {
            const glm::vec3 p = glm::mix(polyline[i - 1], polyline[i], static_cast<float>(s) / samples);
            closest = std::min(closest, DistanceToFootprint(p, box));
        }
    }
    return closest;
}

// A 20 x 20 room split by a 12-long wall through its middle, turned by yaw;
// `west` and `east` lie on either side of it, 5 units out.
struct WallRoom {
    NavMeshBox wall;
    glm::vec3 west;
    glm::vec3 east;
    glm::vec3 along;  // unit direction of the wall
    NavMeshBuildInput input;

    explicit WallRoom(float yaw = 0.0f, float wallHeight = 2.0f)
        : wall(Wall({0.0f, wallHeight * 0.5f, 0.0f}, {0.4f, wallHeight, 12.0f}, yaw)) {
        const glm::quat turn = math::EulerDegrees(0.0f, yaw, 0.0f);
        west = turn * glm::vec3{-5.0f, 0.0f, 0.0f};
        east = turn * glm::vec3{5.0f, 0.0f, 0.0f};
        along = turn * glm::vec3{0.0f, 0.0f, 1.0f};
        input = NavMeshBuildInput::FromBoxes({Floor({0, 0, 0}, 20, 20)}, {wall});
    }
};

}  // namespace engine::navtest

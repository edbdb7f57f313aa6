/*
 * Turns a box's centre, size and yaw into four world-space corners, all placed at the one height
 * the caller asks for.
 */
#include "engine/nav/NavMeshBox.h"

#include "engine/core/MathUtil.h"

namespace engine {

std::array<glm::vec3, 4> NavMeshBox::Footprint(float height) const {
    const glm::quat turn = math::EulerDegrees(0.0f, yawDegrees, 0.0f);
    const float hx = size.x * 0.5f;
    const float hz = size.z * 0.5f;
    const std::array<glm::vec3, 4> local{glm::vec3{-hx, 0.0f, -hz}, glm::vec3{-hx, 0.0f, hz},
                                         glm::vec3{hx, 0.0f, hz}, glm::vec3{hx, 0.0f, -hz}};
    std::array<glm::vec3, 4> out{};
    for (std::size_t i = 0; i < local.size(); ++i) {
        // The turned y is dropped: yaw never changes it, so x and z hold the whole outline.
        const glm::vec3 p = center + turn * local[i];
        out[i] = {p.x, height, p.z};
    }
    return out;
}

}  // namespace engine

/*
 * Converts engine placements to floor poses and back to matrices, reducing a rotation to its yaw.
 */
#include "engine/physics/FloorPlane.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::floor_plane {

float YawOf(const glm::quat& rotation) {
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    if (std::abs(forward.x) + std::abs(forward.z) > 1e-4f) {
        // A yaw of t turns +z into (sin t, 0, cos t), so atan2(x, z) gives t back.
        return std::atan2(forward.x, forward.z);
    }
    // Forward is nearly vertical and has no usable heading; the right axis, (cos t, 0, -sin t) for
    // a plain yaw, still has one.
    const glm::vec3 right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    return std::atan2(-right.z, right.x);
}

Pose PoseOf(const glm::vec3& position, const glm::quat& rotation) {
    return {ToPlane(position), AngleFromYaw(YawOf(rotation))};
}

glm::mat4 MatrixOf(const Pose& pose) {
    const glm::mat4 t = glm::translate(glm::mat4(1.0f), glm::vec3(pose.position.x, 0.0f, pose.position.y));
    return glm::rotate(t, YawFromAngle(pose.angle), glm::vec3(0.0f, 1.0f, 0.0f));
}

glm::mat4 InverseMatrixOf(const Pose& pose) {
    // Undoes MatrixOf() in reverse order: the translation is taken off first, then the yaw.
    const glm::mat4 r = glm::rotate(glm::mat4(1.0f), -YawFromAngle(pose.angle), glm::vec3(0.0f, 1.0f, 0.0f));
    return glm::translate(r, glm::vec3(-pose.position.x, 0.0f, -pose.position.y));
}

bool NearlyEqual(const glm::mat4& a, const glm::mat4& b, float tolerance) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            if (std::abs(a[c][r] - b[c][r]) > tolerance) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace engine::floor_plane

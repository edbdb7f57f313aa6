#pragma once

#include <box2d/b2_math.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// The simulation runs in the floor plane: world x maps to simulation x and
// world z to simulation y. A yaw about +y (positive turns +z towards +x, as
// the engine's rotations do) is the negated simulation angle, because that
// mapping flips handedness.
namespace floor_plane {

inline b2Vec2 ToPlane(const glm::vec3& p) {
    return {p.x, p.z};
}
inline glm::vec3 FromPlane(const b2Vec2& p, float height) {
    return {p.x, height, p.y};
}
inline glm::vec3 DirectionFromPlane(const b2Vec2& d) {
    return {d.x, 0.0f, d.y};
}
inline float AngleFromYaw(float yawRadians) {
    return -yawRadians;
}
inline float YawFromAngle(float angle) {
    return -angle;
}

// Yaw in radians of a rotation's forward axis (of its right axis when it
// looks straight up or down).
float YawOf(const glm::quat& rotation);

// A placement in the floor plane.
struct Pose {
    b2Vec2 position{0.0f, 0.0f};
    float angle = 0.0f;  // simulation angle
};

Pose PoseOf(const glm::vec3& position, const glm::quat& rotation);
inline Pose PoseOf(const b2Transform& xf) {
    return {xf.p, xf.q.GetAngle()};
}
// World matrix of a pose (translation in x and z, yaw about y) and its inverse.
glm::mat4 MatrixOf(const Pose& pose);
glm::mat4 InverseMatrixOf(const Pose& pose);

bool NearlyEqual(const glm::mat4& a, const glm::mat4& b, float tolerance = 1e-4f);

}  // namespace floor_plane
}  // namespace engine

#pragma once

#include <span>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// World space is y-up with +z forward and +x right; characters turn about y.
// Euler angles are degrees applied z, then x, then y (yaw last), which keeps
// a character's facing a single number: its y angle.
namespace math {

inline constexpr glm::vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr glm::vec3 Right{1.0f, 0.0f, 0.0f};

glm::quat EulerDegrees(const glm::vec3& degrees);
glm::quat EulerDegrees(float x, float y, float z);
// Angles in [0, 360).
glm::vec3 ToEulerDegrees(const glm::quat& rotation);

// Rotation whose +z looks along forward with +y as close to up as possible.
// A zero forward yields the identity.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = Up);

// Unsigned angle in degrees between two vectors, 0 when either is zero.
float Angle(const glm::vec3& from, const glm::vec3& to);
// Signed angle in degrees from one vector to another about an axis.
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);

// Yaw of a direction in the floor plane, degrees, 0 along +z, 90 along +x.
float YawDegrees(const glm::vec3& direction);

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);
float MoveTowards(float current, float target, float maxDelta);
float DeltaAngle(float current, float target);
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float value);
float Clamp01(float v);
// A curve through (x, y) keys in rising x, straight between them and flat beyond the first and
// the last; 0 without keys.
float PiecewiseLinear(std::span<const std::pair<float, float>> keys, float x);

// The point moved to the floor plane (height 0), for planar distances.
inline glm::vec3 Flat(const glm::vec3& v) {
    return {v.x, 0.0f, v.z};
}
float FlatDistance(const glm::vec3& a, const glm::vec3& b);

}  // namespace math
}  // namespace engine

/*
 * Rotation, angle and interpolation helpers that take and return degrees and convert to radians
 * inside. EulerDegrees and ToEulerDegrees share one rotation order and must change together.
 * Degenerate input such as a zero-length direction or an empty key list gets a fixed result
 * instead of a division by zero, and cosines and sines are clamped before acos and asin because
 * rounding past 1 would give NaN.
 */
#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace engine::math {
namespace {

float Normalize360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) {
        d += 360.0f;
    }
    // fmod can hand back 360 for values a hair below a multiple of 360.
    return d >= 360.0f ? 0.0f : d;
}

}  // namespace

glm::quat EulerDegrees(float x, float y, float z) {
    const glm::quat qx = glm::angleAxis(glm::radians(x), Right);
    const glm::quat qy = glm::angleAxis(glm::radians(y), Up);
    const glm::quat qz = glm::angleAxis(glm::radians(z), Forward);
    // Applied to a vector from right to left: roll about z, then pitch about x, then yaw about y.
    return qy * qx * qz;
}

glm::quat EulerDegrees(const glm::vec3& degrees) {
    return EulerDegrees(degrees.x, degrees.y, degrees.z);
}

// Gives angles from 0 up to but not including 360, so a pitch of -30 comes back as 330. Pitch
// comes from asin, so 100, 0, 0 returns as 80, 180, 180, which is the same rotation.
glm::vec3 ToEulerDegrees(const glm::quat& rotation) {
    // m[c][r] is row r, column c of R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll share an axis; keep roll at 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Normalize360(glm::degrees(x)), Normalize360(glm::degrees(y)), Normalize360(glm::degrees(z))};
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) {
        return glm::quat(1, 0, 0, 0);
    }
    const glm::vec3 z = forward / len;
    glm::vec3 x = glm::cross(up, z);
    if (glm::length(x) < 1e-6f) {
        // Forward parallel to up: any perpendicular will do.
        x = glm::cross(glm::abs(z.x) < 0.9f ? Right : Forward, z);
    }
    // The cross product's length is the sine of the angle between its inputs, so x needs
    // normalizing; y does not, as z and x are perpendicular unit vectors.
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float Angle(const glm::vec3& from, const glm::vec3& to) {
    const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-12f) {
        return 0.0f;
    }
    const float c = std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return glm::degrees(std::acos(c));
}

float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    const float unsignedAngle = Angle(from, to);
    // Positive when the turn is counter-clockwise seen from the tip of the axis; from +z to +x
    // about +y is +90. Parallel or opposite vectors count as positive.
    const float sign = glm::dot(axis, glm::cross(from, to)) < 0.0f ? -1.0f : 1.0f;
    return unsignedAngle * sign;
}

float YawDegrees(const glm::vec3& direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped to get the shorter angle. With 90 degrees to go and a limit of 30, slerp gets 1/3.
    const float d = std::abs(glm::dot(glm::normalize(from), glm::normalize(to)));
    const float angle = glm::degrees(2.0f * std::acos(std::min(d, 1.0f)));
    if (angle <= maxDegrees || angle < 1e-4f) {
        return to;
    }
    return glm::slerp(from, to, maxDegrees / angle);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
    const glm::vec3 delta = target - current;
    const float dist = glm::length(delta);
    // Returning the target here prevents overshooting and keeps the division below away from zero.
    if (dist <= maxDistance || dist < 1e-9f) {
        return target;
    }
    return current + delta / dist * maxDistance;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

// The shortest turn, from -180 to 180: going from 350 to 10 gives -340, which becomes 20.
float DeltaAngle(float current, float target) {
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) {
        d -= 360.0f;
    } else if (d < -180.0f) {
        d += 360.0f;
    }
    return d;
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

// Keys must be in ascending order of first. Left of the first key the span is 0, so its value is
// returned, and past the last key the last value holds. Keys (0, 0) and (10, 100) give 25 at x
// 2.5.
float PiecewiseLinear(std::span<const std::pair<float, float>> keys, float x) {
    if (keys.empty()) {
        return 0.0f;
    }
    std::pair<float, float> previous = keys.front();
    for (const auto& key : keys) {
        if (x <= key.first) {
            const float span = key.first - previous.first;
            const float along = span > 0.0f ? (x - previous.first) / span : 1.0f;
            return previous.second + (key.second - previous.second) * along;
        }
        previous = key;
    }
    return previous.second;
}

// Also works with a above b: from 10 to 0, the value 2.5 gives 0.75. When both ends coincide the
// result is 0.
float InverseLerp(float a, float b, float value) {
    if (std::abs(b - a) < 1e-12f) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(Flat(a) - Flat(b));
}

}  // namespace engine::math

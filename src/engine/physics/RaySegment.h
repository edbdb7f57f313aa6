#pragma once

#include <algorithm>
#include <cmath>

#include <box2d/b2_math.h>
#include <glm/vec3.hpp>

namespace engine {

// Longer casts are clipped so an "infinite" distance stays a finite segment.
inline constexpr float kMaxCastDistance = 1.0e5f;

// The segment a ray query runs along in the floor plane: the 3D direction
// flattened and made unit, the distance clipped. Single rays and fans of rays
// both make their segments with exactly this arithmetic, so they meet the
// same shapes at the same fractions, bit for bit.
struct RaySegment {
    b2Vec2 from{0.0f, 0.0f};
    b2Vec2 direction{0.0f, 0.0f};  // unit
    float length = 0.0f;

    b2Vec2 To() const { return from + length * direction; }

    // False (and the segment unusable) for a direction without a floor part
    // or a distance that is not positive.
    static bool Make(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                     RaySegment& ray) {
        const b2Vec2 d(direction.x, direction.z);
        const float len = d.Length();
        if (!(len > 1e-6f) || !(maxDistance > 0.0f)) {
            return false;
        }
        ray.from = b2Vec2(origin.x, origin.z);
        ray.direction = (1.0f / len) * d;
        ray.length = std::min(maxDistance, kMaxCastDistance);
        return true;
    }
};

}  // namespace engine

/*
 * Turns a sphere into a disc of its body's footprint, calling ShapeChanged after each edit.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/physics/Footprint.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void SphereCollider::SetCenter(const glm::vec3& center) {
    _center = center;
    ShapeChanged();
}

void SphereCollider::BuildFootprint(const glm::mat4& localToBody, Footprint& out) const {
    // Column lengths are the axis scales: for 1, 2 and 3, a radius of 0.5 gives 1.5.
    const float scale =
        std::max({glm::length(glm::vec3(localToBody[0])), glm::length(glm::vec3(localToBody[1])),
                  glm::length(glm::vec3(localToBody[2]))});
    out.AddCircle(localToBody, _center, std::abs(_radius) * scale);
}

}  // namespace engine

/*
 * Turns a capsule into a floor segment swept by a disc. The setters store a value and have the
 * fixtures rebuilt while the collider is simulated.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/physics/Footprint.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // Kept within 0..2 because BuildFootprint() uses it as a matrix column index.
    _direction = std::clamp(direction, 0, 2);
    ShapeChanged();
}

void CapsuleCollider::SetCenter(const glm::vec3& center) {
    _center = center;
    ShapeChanged();
}

void CapsuleCollider::BuildFootprint(const glm::mat4& localToBody, Footprint& out) const {
    const glm::vec3 axis = glm::vec3(localToBody[_direction]);
    const float axisScale = glm::length(axis);
    float radiusScale = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (i != _direction) {
            radiusScale = std::max(radiusScale, glm::length(glm::vec3(localToBody[i])));
        }
    }
    // The larger cross-axis scale sets the radius. Unscaled, radius 0.5 and height 2 leave a half
    // segment of 1 - 0.5 = 0.5; a height below the diameter leaves 0, a plain disc.
    const float radius = std::abs(_radius) * radiusScale;
    // The caps are part of the height: the straight part is what is left of it.
    const float halfSegment = std::max(0.0f, 0.5f * std::abs(_height) * axisScale - radius);
    const glm::vec3 center = glm::vec3(localToBody * glm::vec4(_center, 1.0f));
    const glm::vec3 offset = axisScale > 0.0f ? axis * (halfSegment / axisScale) : glm::vec3(0.0f);
    out.AddStadium(center - offset, center + offset, radius);
}

}  // namespace engine

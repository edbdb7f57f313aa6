/*
 * Stores a box's size and center; a setter has the fixtures rebuilt while simulated, and
 * BuildFootprint() passes on half the size as extents.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/Footprint.h"

namespace engine {

void BoxCollider::SetSize(const glm::vec3& size) {
    _size = size;
    ShapeChanged();
}

void BoxCollider::SetCenter(const glm::vec3& center) {
    _center = center;
    ShapeChanged();
}

void BoxCollider::BuildFootprint(const glm::mat4& localToBody, Footprint& out) const {
    out.AddBox(localToBody, _center, 0.5f * _size);
}

}  // namespace engine

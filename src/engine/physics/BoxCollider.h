#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box in the object's local space (size along each local axis, around center).
class BoxCollider : public Collider {
  public:
    const glm::vec3& size() const { return _size; }
    void SetSize(const glm::vec3& size);
    const glm::vec3& center() const { return _center; }
    void SetCenter(const glm::vec3& center);

  private:
    void BuildFootprint(const glm::mat4& localToBody, Footprint& out) const override;

    glm::vec3 _size{1.0f};
    glm::vec3 _center{0.0f};
};

}  // namespace engine

#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere in the object's local space; its footprint is a disc scaled by
// the largest axis of the object's world scale.
class SphereCollider : public Collider {
  public:
    float radius() const { return _radius; }
    void SetRadius(float radius);
    const glm::vec3& center() const { return _center; }
    void SetCenter(const glm::vec3& center);

  private:
    void BuildFootprint(const glm::mat4& localToBody, Footprint& out) const override;

    float _radius = 0.5f;
    glm::vec3 _center{0.0f};
};

}  // namespace engine

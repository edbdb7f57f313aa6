#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis (direction 0 = x, 1 = y, 2 = z), height
// counting both caps. Standing upright its footprint is a disc; lying down
// it is a rounded box.
class CapsuleCollider : public Collider {
  public:
    float radius() const { return _radius; }
    void SetRadius(float radius);
    float height() const { return _height; }
    void SetHeight(float height);
    int direction() const { return _direction; }
    void SetDirection(int direction);
    const glm::vec3& center() const { return _center; }
    void SetCenter(const glm::vec3& center);

  private:
    void BuildFootprint(const glm::mat4& localToBody, Footprint& out) const override;

    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
    glm::vec3 _center{0.0f};
};

}  // namespace engine

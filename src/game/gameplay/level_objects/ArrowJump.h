#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace duskveil {

// Bobs an object up and down while active (enabled, or after StartJump).
class ArrowJump : public engine::Component {
  public:
    float speed = 5.0f;
    float amplitude = 0.09f;

    void StartJump() { _isActive = true; }
    void StopJump() { _isActive = false; }
    bool IsJumping() const { return _isActive; }

  protected:
    void Start() override;
    void OnEnable() override { _isActive = true; }
    void OnDisable() override { _isActive = false; }
    void Update() override;

  private:
    bool _isActive = false;
    glm::vec3 _basePosition{0.0f};
};

}  // namespace duskveil

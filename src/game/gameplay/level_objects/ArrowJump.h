#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace duskveil {

// Bobs its object up and down: the arrow that says "here". Active while enabled or after
// StartJump, still after StopJump or while disabled. The bob is about the place the object had
// when it started, taken in its parent's space, so an arrow on a panel that slides rides along.
class ArrowJump : public engine::Component {
  public:
    float speed = 5.0f;       // radians of the bob per second of game time
    float amplitude = 0.09f;  // in the parent's units

    void StartJump();
    void StopJump();
    bool IsJumping() const { return _isActive; }

  protected:
    void OnEnable() override { _isActive = true; }
    void OnDisable() override { _isActive = false; }
    void Start() override;
    void Update() override;

  private:
    bool _isActive = false;
    bool _started = false;
    glm::vec3 _basePosition{0.0f};
};

}  // namespace duskveil

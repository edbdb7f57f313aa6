#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace duskveil {

class HeroController;
class TouchStickController;

// Turns the touch stick into the hero's walk: every frame it copies the stick's deflection into
// the hero's input, and while the hero may move it sets the body's velocity from the input seen
// through the camera's rotation and turns the body towards where it goes.
class HeroNewMovement : public engine::Component {
  public:
    // Units per second at full deflection.
    static constexpr float kSpeed = 2.8f;

    // The floor direction of a stick deflection under a camera: stick right is the camera's
    // right and stick up its forward, both flat on the floor, and the length is the deflection
    // (at most 1), whatever the camera's tilt. Zero for no deflection.
    static glm::vec3 FloorDirection(const glm::quat& cameraRotation, glm::vec2 axis);

    // The stick to read; found through the UI scenario on first use when not set.
    void SetTouchStick(TouchStickController* stick) { _stick = stick; }
    TouchStickController* TouchStick();

  protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    static constexpr float kMinFloorLength = 1e-4f;

    void Steer(HeroController& hero);
    void Stop(HeroController& hero);

    engine::Ref<HeroController> _hero;
    TouchStickController* _stick = nullptr;
    bool _stickLookedUp = false;
};

}  // namespace duskveil

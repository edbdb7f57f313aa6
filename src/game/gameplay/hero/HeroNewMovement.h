#pragma once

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

    // The stick to read; found through the UI scenario on first use when not set.
    void SetTouchStick(TouchStickController* stick) { _stick = stick; }
    TouchStickController* TouchStick();

  protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    void Steer(HeroController& hero);
    void Stop(HeroController& hero);

    engine::Ref<HeroController> _hero;
    TouchStickController* _stick = nullptr;
    bool _stickLookedUp = false;
};

}  // namespace duskveil

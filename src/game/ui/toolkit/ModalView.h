#pragma once

#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/toolkit/ScreenView.h"

namespace engine::ui {
class Sprite;
}

namespace duskveil {

// The base of a small modal screen over everything else (settings, rate-us): a dimming sprite
// behind it fades in to maxBackgroundAlpha and out again over kDuration, while the screen's own
// part comes and goes its own way (the subclass animates it alongside). Hiding deactivates the
// view when the dim has faded out.
class ModalView : public ScreenView {
  public:
    static constexpr float kDuration = 0.25f;

    // Set in the template.
    engine::Ref<engine::ui::Sprite> backgroundRef;
    float maxBackgroundAlpha = 0.5f;

    // Activates, adds the handlers and fades the dim in (sine ease-out).
    void Show() override;
    // Removes the handlers, fades the dim out (sine ease-in) and deactivates at the end.
    void Hide() override;

  protected:
    engine::TweenHandle _tweenBackground;
};

}  // namespace duskveil

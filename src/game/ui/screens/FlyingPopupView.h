#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/toolkit/ScreenView.h"

namespace engine::ui {
class Label;
class Widget;
}  // namespace engine::ui

namespace duskveil {

// A short toast over every screen (that no video is ready yet): it rises into place while it
// fades in, stays a moment, then drifts up and fades out. Touches pass through it.
class FlyingPopupView : public ScreenView {
  public:
    static constexpr float kFadeInDuration = 0.25f;
    static constexpr float kRiseDuration = 1.5f;
    static constexpr float kLeaveDuration = 0.25f;
    static constexpr float kStartY = -100.0f;
    static constexpr float kLeaveY = 25.0f;

    // Raised when a toast has faded out.
    engine::Event<> EventComplete;

    // Set in the template.
    engine::Ref<engine::ui::Label> description;
    engine::Ref<engine::ui::Widget> container;

    // Starts the toast; while one runs, only its text changes.
    void Show() override;
    // The controller deactivates the view when the toast is over.
    void Hide() override;
    void SetDescription(std::string text);
    bool IsAnimating() const { return _isAnimate; }

  private:
    void Leave();

    bool _isAnimate = false;
    engine::TweenHandle _tweenPosition;
};

}  // namespace duskveil

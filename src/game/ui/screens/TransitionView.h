#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/toolkit/UIElement.h"

namespace duskveil {

class NewPreloaderView;

// The curtain over a scene change: a full-screen cover above every screen, with the loading
// indicator on it. It takes the touches that land on it, so nothing beneath is pressed while
// a level is exchanged. It is the scene object "TransitionView", not a template.
class TransitionView : public UIElement {
  public:
    static constexpr float kFadeDuration = 0.25f;
    // Draws above every screen (their widgets keep the default depth of 0).
    static constexpr int kDepth = 1000;

    // Raised when a fade has run to its end (a fade killed by the next one raises nothing).
    engine::Event<> EventAnimationComplete;

    // Set in the scene.
    engine::Ref<NewPreloaderView> preloader;

    void Show();
    void Hide();
    // Up at once, at full alpha, with no fade and no event.
    void ShowImmediately();
    void ShowPreloader(bool aValue);

    bool IsFading() const { return _tweenAlpha.IsActive(); }

  private:
    engine::TweenHandle _tweenAlpha;
};

}  // namespace duskveil

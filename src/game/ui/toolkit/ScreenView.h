#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Widget.h"
#include "game/ui/toolkit/UIElement.h"

namespace engine::ecs {
class Injector;
}

namespace duskveil {

class ResizeScreenHandler;
class UIButtonTrigger;

// The base of a screen's view: the object at the root of the screen's
// template. It slides its top and bottom bars in from beyond the screen's
// edges and fades in; hiding reverses both and deactivates the view when the
// last tween ends. Each animated part has one tween slot, killed before the
// next tween of that part starts, so a hide that interrupts a show (or the
// reverse) never leaves two tweens fighting over one bar.
//
// A screen's own view derives from this, sets top and bottom in its template,
// and adds its buttons' click handlers in AddHandlers / RemoveHandlers, which
// run once per show and hide (never twice in a row).
class ScreenView : public UIElement {
  public:
    static constexpr float kBarsDuration = 0.5f;
    static constexpr float kButtonFadeDuration = 0.25f;

    // Set in the template; either may be missing.
    engine::Ref<engine::ui::Widget> top;
    engine::Ref<engine::ui::Widget> bottom;
    // Added to a bar's resting y: some screens lift the top bar or sink the
    // bottom one a little past the edge (10 and -20 on the level-start screen).
    float topRestOffset = 0.0f;
    float bottomRestOffset = 0.0f;

    // Raised when a show or hide has finished.
    engine::Event<> EventShown;
    engine::Event<> EventHidden;

    // The view's dependencies, handed over by its controller when it builds it.
    virtual void Inject(engine::ecs::Injector& injector);

    virtual void Show();
    virtual void Hide();

    // Fades a button in (activating it first; sine ease-in) or out (deactivating it after;
    // sine ease-out).
    static void FadeButton(UIButtonTrigger& button, bool visible, engine::TweenHandle& slot);

    // Pins the bars to their edges for a new screen size: each rests inside the safe area and
    // spans its width.
    virtual void UpdateVisual(glm::vec2 aScreenSize, float aScale);

    // Resting and off-screen y of each bar, for the view's present height. A resting bar keeps
    // clear of the notch (top) and the home indicator (bottom).
    float TopShownY();
    float TopHiddenY();
    float BottomShownY();
    float BottomHiddenY();

    // The safe area's insets from the screen's edges, in UI units (none without a handler).
    engine::SafeAreaInsets SafeInsets() const;
    // Makes the top and bottom bars as wide as the safe area and centres them on it, so that the
    // parts pinned to a bar's sides (UIPin) sit at the safe area's sides on any screen.
    void FitBarsToSafeArea();

  protected:
    // The top and bottom bars span the view's width, so what is pinned to their edges stays at
    // the screen's edges however wide it is.
    void StretchBars();
    virtual void AddHandlers() {}
    virtual void RemoveHandlers() {}

    void OnDestroy() override;

    engine::TweenHandle _tweenTop;
    engine::TweenHandle _tweenBottom;
    engine::TweenHandle _tweenAlpha;

  private:
    void SetHandlers(bool on);
    static float BarHeight(const engine::Ref<engine::ui::Widget>& bar);

    engine::Ref<ResizeScreenHandler> _resizeScreenHandler;
    engine::SubscriptionId _resizeSubscription = 0;
    bool _isHasHandlers = false;
};

}  // namespace duskveil

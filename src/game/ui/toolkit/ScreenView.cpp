/*
 * Brings a screen in and out: the top and bottom bars slide between a hidden and a resting height
 * while the whole view fades, and the end of the fade raises EventShown or EventHidden. Inject
 * ties the view to the resize handler, which calls UpdateVisual to refit the bars when the screen
 * or its safe area changes. Each bar and the fade have a tween slot that is killed before reuse,
 * so a Show during a Hide takes over from it.
 */
#include "game/ui/toolkit/ScreenView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpace.h"
#include "game/ui/toolkit/ResizeScreenHandler.h"
#include "game/ui/toolkit/SafeInsets.h"
#include "game/ui/toolkit/UIButtonTrigger.h"
#include "game/ui/toolkit/UIButtonTriggerExtension.h"
#include "game/ui/toolkit/UITween.h"
#include "game/ui/toolkit/UIWidgetExtension.h"

namespace duskveil {

namespace {

// Only the height is replaced, so the horizontal centring done by FitBarsToSafeArea is kept.
glm::vec3 WithY(const engine::ui::Widget& bar, float y) {
    glm::vec3 p = bar.transform().localPosition();
    p.y = y;
    return p;
}

// Moves a bar between two heights in its slot; nothing when the view has no such bar.
void SlideBar(const engine::Ref<engine::ui::Widget>& bar, engine::TweenHandle& slot, float fromY, float toY,
              engine::Ease ease) {
    slot.Kill();
    if (engine::ui::Widget* w = bar.Get()) {
        slot = UIWidgetExtension::DoPosition(*w, WithY(*w, fromY), WithY(*w, toY), ScreenView::kBarsDuration)
                   .SetEase(ease);
    }
}

void MoveBar(const engine::Ref<engine::ui::Widget>& bar, engine::TweenHandle& slot, float toY,
             engine::Ease ease) {
    // Takes no start height, unlike SlideBar, so a Hide that interrupts a Show moves each bar on
    // from where it is.
    slot.Kill();
    if (engine::ui::Widget* w = bar.Get()) {
        slot = UIWidgetExtension::DoPosition(*w, WithY(*w, toY), ScreenView::kBarsDuration).SetEase(ease);
    }
}

}  // namespace

void ScreenView::Inject(engine::ecs::Injector& injector) {
    ResizeScreenHandler* handler = injector.Resolve<ResizeScreenHandler>();
    // Injecting the same handler again returns here, so the view is not subscribed twice.
    if (handler == nullptr || _resizeScreenHandler == handler) {
        return;
    }
    _resizeScreenHandler = handler;
    engine::Ref<ScreenView> self(this);
    _resizeSubscription = handler->OnResize([self](glm::vec2 size, float scale) {
        if (ScreenView* view = self.Get()) {
            view->UpdateVisual(size, scale);
        }
    });
    // The handler speaks only on a change, so a view built later takes the present size at once.
    UpdateVisual({handler->Width(), handler->Height()}, handler->Scale());
}

void ScreenView::OnDestroy() {
    if (ResizeScreenHandler* handler = _resizeScreenHandler.Get()) {
        handler->EventResized.Unsubscribe(_resizeSubscription);
    }
}

float ScreenView::BarHeight(const engine::Ref<engine::ui::Widget>& bar) {
    const engine::ui::Widget* w = bar.Get();
    return w != nullptr ? w->height() : 0.0f;
}

// Resting bars keep clear of the notch and the home indicator.
float ScreenView::TopShownY() {
    // The origin is the centre and a bar is placed by its middle. With height 1792, a top inset of
    // 80, a bar of 120 and no offset: 896 - 80 - 60 = 756.
    return Height() / 2 - SafeInsets().top - BarHeight(top) / 2 + topRestOffset;
}
float ScreenView::TopHiddenY() {
    // Half a bar beyond the edge, so the whole bar is out: 896 + 60 = 956 in the same example.
    return Height() / 2 + BarHeight(top) / 2;
}
float ScreenView::BottomShownY() {
    // Mirrors the top: an inset of 40 and a bar of 120 give -896 + 40 + 60 = -796.
    return -Height() / 2 + SafeInsets().bottom + BarHeight(bottom) / 2 + bottomRestOffset;
}
float ScreenView::BottomHiddenY() {
    return -Height() / 2 - BarHeight(bottom) / 2;
}

engine::SafeAreaInsets ScreenView::SafeInsets() const {
    const ResizeScreenHandler* handler = _resizeScreenHandler.Get();
    return handler != nullptr ? handler->SafeInsets() : engine::SafeAreaInsets{};
}

void ScreenView::FitBarsToSafeArea() {
    const ResizeScreenHandler* handler = _resizeScreenHandler.Get();
    if (handler == nullptr) {
        return;
    }
    // The view is centred on the root, so the root's safe rectangle is the view's too.
    const engine::ui::UIRect safe = handler->SafeRect();
    for (const engine::Ref<engine::ui::Widget>& bar : {top, bottom}) {
        if (engine::ui::Widget* w = bar.Get()) {
            w->SetWidth(safe.width());
            glm::vec3 p = w->transform().localPosition();
            p.x = safe.center().x;
            w->transform().SetLocalPosition(p);
        }
    }
}

void ScreenView::UpdateVisual(glm::vec2 aScreenSize, float aScale) {
    (void)aScreenSize;
    (void)aScale;
    // Done for an inactive view too, so its bars already have the safe width when it is next
    // shown.
    FitBarsToSafeArea();
    // The view is anchored to the root, so its own height already follows the
    // screen; only bars that rest on screen are moved, a hidden one stays out.
    if (!Active()) {
        return;
    }
    // A bar in mid-slide is left to its tween; setting its height here would make it jump.
    if (engine::ui::Widget* w = top.Get(); w != nullptr && !_tweenTop.IsActive()) {
        w->transform().SetLocalPosition(WithY(*w, TopShownY()));
    }
    if (engine::ui::Widget* w = bottom.Get(); w != nullptr && !_tweenBottom.IsActive()) {
        w->transform().SetLocalPosition(WithY(*w, BottomShownY()));
    }
}

void ScreenView::Show() {
    SetActive(true);
    SlideBar(bottom, _tweenBottom, BottomHiddenY(), BottomShownY(), engine::Ease::OutCubic);
    SlideBar(top, _tweenTop, TopHiddenY(), TopShownY(), engine::Ease::OutCubic);
    _tweenAlpha.Kill();
    engine::Ref<ScreenView> self(this);
    if (engine::ui::Widget* w = Widget()) {
        _tweenAlpha = UIWidgetExtension::DoAlpha(*w, 0.0f, 1.0f, kBarsDuration)
                          .SetEase(engine::Ease::OutSine)
                          .OnComplete([self] {
                              if (ScreenView* view = self.Get()) {
                                  view->EventShown.Raise();
                              }
                          });
    }
    SetHandlers(true);
}

void ScreenView::Hide() {
    SetHandlers(false);
    _tweenAlpha.Kill();
    engine::Ref<ScreenView> self(this);
    // Deactivates before raising the event, so listeners find the view already inactive.
    auto finish = [self] {
        if (ScreenView* view = self.Get()) {
            view->SetActive(false);
            view->EventHidden.Raise();
        }
    };
    engine::ui::Widget* w = Widget();
    if (w == nullptr || !Active()) {
        // Nothing on screen to animate away.
        _tweenTop.Kill();
        _tweenBottom.Kill();
        finish();
        return;
    }
    MoveBar(bottom, _tweenBottom, BottomHiddenY(), engine::Ease::OutCubic);
    MoveBar(top, _tweenTop, TopHiddenY(), engine::Ease::OutCubic);
    _tweenAlpha = UIWidgetExtension::DoAlpha(*w, 0.0f, kBarsDuration)
                      .SetEase(engine::Ease::OutCubic)
                      .OnComplete(finish);
}

void ScreenView::SetHandlers(bool on) {
    // Repeated calls with the same value stop here, which keeps AddHandlers and RemoveHandlers in
    // strict alternation.
    if (on == _isHasHandlers) {
        return;
    }
    _isHasHandlers = on;
    if (on) {
        AddHandlers();
    } else {
        RemoveHandlers();
    }
}

// The caller passes the same slot for the same button: killing it stops an earlier fade-out that
// would otherwise switch the button off after it was shown again.
void ScreenView::FadeButton(UIButtonTrigger& button, bool visible, engine::TweenHandle& slot) {
    slot.Kill();
    if (visible) {
        button.SetActive(true);
        slot = UIButtonTriggerExtension::DoAlpha(button, 0.0f, 1.0f, kButtonFadeDuration)
                   .SetEase(engine::Ease::InSine);
        return;
    }
    engine::Ref<UIButtonTrigger> target(&button);
    slot = UIButtonTriggerExtension::DoAlpha(button, 0.0f, kButtonFadeDuration)
               .SetEase(engine::Ease::OutSine)
               .OnComplete([target] {
                   if (UIButtonTrigger* b = target.Get()) {
                       b->SetActive(false);
                   }
               });
}

}  // namespace duskveil

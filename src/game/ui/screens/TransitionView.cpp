/*
 * Fades the curtain by tweening its widget's alpha, with one tween handle for both directions.
 * Show, Hide and ShowImmediately kill the running fade before going on, so an old fade-out cannot
 * end late and switch off a curtain that has just come up again. A fade that ends by itself
 * reports through EventAnimationComplete.
 */
#include "game/ui/screens/TransitionView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"
#include "game/ui/screens/NewPreloaderView.h"
#include "game/ui/toolkit/UIWidgetExtension.h"

namespace duskveil {

void TransitionView::Show() {
    SetActive(true);
    _tweenAlpha.Kill();
    engine::ui::Widget* w = Widget();
    if (w == nullptr) {
        return;
    }
    engine::Ref<TransitionView> self(this);
    _tweenAlpha = UIWidgetExtension::DoAlpha(*w, 0.0f, 1.0f, kFadeDuration)
                      .SetEase(engine::Ease::OutCubic)
                      .OnComplete([self] {
                          if (TransitionView* view = self.Get()) {
                              view->EventAnimationComplete.Raise();
                          }
                      });
}

void TransitionView::Hide() {
    _tweenAlpha.Kill();
    engine::ui::Widget* w = Widget();
    // With no widget there is nothing to fade, yet the event is still raised, at once, so a
    // listener waiting for the end is not left hanging.
    if (w == nullptr) {
        SetActive(false);
        EventAnimationComplete.Raise();
        return;
    }
    engine::Ref<TransitionView> self(this);
    _tweenAlpha =
        UIWidgetExtension::DoAlpha(*w, 0.0f, kFadeDuration).SetEase(engine::Ease::InCubic).OnComplete([self] {
            if (TransitionView* view = self.Get()) {
                // Switched off before the event, so listeners find the curtain already inactive.
                view->SetActive(false);
                view->EventAnimationComplete.Raise();
            }
        });
}

void TransitionView::ShowImmediately() {
    _tweenAlpha.Kill();
    SetActive(true);
    SetAlpha(1.0f);
}

void TransitionView::ShowPreloader(bool aValue) {
    if (NewPreloaderView* indicator = preloader.Get()) {
        indicator->SetActive(aValue);
    }
}

}  // namespace duskveil

/*
 * Shows and hides a modal by fading the dim sprite behind it, with the view's activation, handlers
 * and events tied to that fade. Both directions share one tween slot, and each kills what is in it
 * before starting its own fade, so a fade-in and a fade-out do not compete.
 */
#include "game/ui/toolkit/ModalView.h"

#include "engine/ui/Sprite.h"
#include "game/ui/toolkit/UISpriteExtension.h"

namespace duskveil {

void ModalView::Show() {
    SetActive(true);
    SetHandlers(true);
    _tweenBackground.Kill();
    engine::Ref<ModalView> self(this);
    if (engine::ui::Sprite* dim = backgroundRef.Get()) {
        _tweenBackground = UISpriteExtension::DoAlpha(*dim, 0.0f, maxBackgroundAlpha, kDuration)
                               .SetEase(engine::Ease::OutSine)
                               .OnComplete([self] {
                                   if (ModalView* view = self.Get()) {
                                       view->EventShown.Raise();
                                   }
                               });
    }
}

void ModalView::Hide() {
    SetHandlers(false);
    _tweenBackground.Kill();
    engine::Ref<ModalView> self(this);
    auto finish = [self] {
        if (ModalView* view = self.Get()) {
            view->SetActive(false);
            view->EventHidden.Raise();
        }
    };
    engine::ui::Sprite* dim = backgroundRef.Get();
    // An inactive view or a missing dim leaves nothing to fade, so EventHidden is raised before
    // Hide returns.
    if (dim == nullptr || !Active()) {
        finish();
        return;
    }
    _tweenBackground =
        UISpriteExtension::DoAlpha(*dim, 0.0f, kDuration).SetEase(engine::Ease::InSine).OnComplete(finish);
}

}  // namespace duskveil

/*
 * Plays the toast as two chained stages on the container widget. Show fades it in while it rises,
 * the end of the rise calls Leave, and the end of Leave's fade clears the running flag and raises
 * EventComplete.
 */
#include "game/ui/screens/FlyingPopupView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/ui/toolkit/UIWidgetExtension.h"

namespace duskveil {

namespace {

glm::vec3 AtY(float y) {
    return {0.0f, y, 0.0f};
}

}  // namespace

void FlyingPopupView::SetDescription(std::string text) {
    if (engine::ui::Label* label = description.Get()) {
        label->SetText(std::move(text));
    }
}

void FlyingPopupView::Show() {
    SetActive(true);
    engine::ui::Widget* box = container.Get();
    if (_isAnimate || box == nullptr) {
        return;
    }
    _isAnimate = true;
    _tweenAlpha.Kill();
    _tweenPosition.Kill();
    _tweenAlpha =
        UIWidgetExtension::DoAlpha(*box, 0.0f, 1.0f, kFadeInDuration).SetEase(engine::Ease::OutSine);
    engine::Ref<FlyingPopupView> self(this);
    // Leave hangs on the rise, the longer of the two tweens: the fade is over at 0.25 s, the rise
    // at 1.5 s, and the whole toast takes about 1.75 s.
    _tweenPosition =
        UIWidgetExtension::DoPosition(*box, AtY(kStartY), AtY(0.0f), kRiseDuration).OnComplete([self] {
            if (FlyingPopupView* view = self.Get()) {
                view->Leave();
            }
        });
}

void FlyingPopupView::Leave() {
    engine::ui::Widget* box = container.Get();
    if (box == nullptr) {
        return;
    }
    _tweenAlpha.Kill();
    _tweenPosition.Kill();
    _tweenPosition =
        UIWidgetExtension::DoPosition(*box, AtY(kLeaveY), kLeaveDuration).SetEase(engine::Ease::InSine);
    engine::Ref<FlyingPopupView> self(this);
    _tweenAlpha = UIWidgetExtension::DoAlpha(*box, 0.0f, kLeaveDuration).OnComplete([self] {
        if (FlyingPopupView* view = self.Get()) {
            // Cleared before the event is raised, so a handler already finds IsAnimating() false
            // and can start another toast.
            view->_isAnimate = false;
            view->EventComplete.Raise();
        }
    });
}

void FlyingPopupView::Hide() {
    SetActive(false);
}

}  // namespace duskveil

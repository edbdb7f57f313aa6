/*
 * Drives the widgets of the lost-level screen and passes button clicks on as the view's own
 * events, so that a listener needs no access to the buttons. Show leaves both buttons off, and the
 * two Show...Button methods fade them in or out later. Missing widgets are skipped.
 */
#include "game/ui/screens/FailView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {

void FailView::Awake() {
    ScreenView::Awake();
    topRestOffset = kTopRestOffset;
    bottomRestOffset = kBottomRestOffset;
}

void FailView::Show() {
    ScreenView::Show();
    // Switched off directly, without a fade, so nothing from the last showing is visible as the
    // bars come in.
    for (UIButtonTrigger* button : {btnSkipLevel.Get(), btnNoThanks.Get()}) {
        if (button != nullptr) {
            button->SetActive(false);
        }
    }
}

FailView& FailView::ShowSkipLevelButton(bool aVisible) {
    if (UIButtonTrigger* skip = btnSkipLevel.Get()) {
        // Each button has its own tween handle, so fading one does not disturb the other.
        FadeButton(*skip, aVisible, _tweenSkipLevel);
    }
    return *this;
}

FailView& FailView::ShowNoThanksButton(bool aVisible) {
    if (UIButtonTrigger* noThanks = btnNoThanks.Get()) {
        FadeButton(*noThanks, aVisible, _tweenNoThanks);
    }
    return *this;
}

void FailView::SetLevelText(std::string text) {
    if (engine::ui::Label* label = levelRef.Get()) {
        label->SetText(std::move(text));
    }
}

void FailView::AddHandlers() {
    // The handlers hold a reference they check on each click, not a bare this, so a click that
    // comes after the view is gone does nothing.
    engine::Ref<FailView> self(this);
    if (UIButtonTrigger* skip = btnSkipLevel.Get()) {
        _skipClick = skip->EventClick.Subscribe([self] {
            if (FailView* view = self.Get()) {
                view->EventSkipLevel.Raise();
            }
        });
    }
    if (UIButtonTrigger* noThanks = btnNoThanks.Get()) {
        _noThanksClick = noThanks->EventClick.Subscribe([self] {
            if (FailView* view = self.Get()) {
                view->EventNoThanks.Raise();
            }
        });
    }
}

void FailView::RemoveHandlers() {
    if (UIButtonTrigger* skip = btnSkipLevel.Get()) {
        skip->EventClick.Unsubscribe(_skipClick);
    }
    if (UIButtonTrigger* noThanks = btnNoThanks.Get()) {
        noThanks->EventClick.Unsubscribe(_noThanksClick);
    }
}

}  // namespace duskveil

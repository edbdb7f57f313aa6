/*
 * Shows and hides the two buttons of the cage offer and turns their clicks into events and
 * one-shot callbacks. Show clears the buttons away, then ShowFreeButton and ShowContinueButton
 * fade them in or out, each on its own tween handle so the two fades can overlap. AddHandlers
 * routes both clicks through Pressed, which pairs a button's event with its callback.
 */
#include "game/ui/screens/FreeHostageView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {

void FreeHostageView::Awake() {
    ScreenView::Awake();
    topRestOffset = kTopRestOffset;
    bottomRestOffset = kBottomRestOffset;
}

void FreeHostageView::Show() {
    ScreenView::Show();
    for (UIButtonTrigger* button : {btnFree.Get(), btnContinue.Get()}) {
        if (button != nullptr) {
            button->SetActive(false);
        }
    }
    if (engine::ui::Widget* group = freeContainer.Get()) {
        group->gameObject().SetActive(false);
    }
}

FreeHostageView& FreeHostageView::SetTitle(std::string title) {
    if (engine::ui::Label* label = lblTitle.Get()) {
        label->SetText(std::move(title));
    }
    return *this;
}

// The group is switched on before the button fades in, because the button sits inside it. On the
// way out the order turns round: the group stays on until the fade ends, or the button would
// vanish at once.
FreeHostageView& FreeHostageView::ShowFreeButton(bool aVisible) {
    engine::ui::Widget* group = freeContainer.Get();
    if (aVisible && group != nullptr) {
        group->gameObject().SetActive(true);
    }
    if (UIButtonTrigger* free = btnFree.Get()) {
        FadeButton(*free, aVisible, _tweenClaim);
        if (!aVisible && group != nullptr) {
            // The button and its group go when the button has faded out (one callback slot).
            engine::Ref<UIButtonTrigger> button(free);
            // The fade may outlast these objects, so the callback holds Refs and checks each one
            // instead of keeping raw pointers.
            engine::Ref<engine::ui::Widget> target(group);
            _tweenClaim.OnComplete([button, target] {
                if (UIButtonTrigger* b = button.Get()) {
                    b->SetActive(false);
                }
                if (engine::ui::Widget* g = target.Get()) {
                    g->gameObject().SetActive(false);
                }
            });
        }
    }
    return *this;
}

FreeHostageView& FreeHostageView::ShowContinueButton(bool aVisible) {
    if (UIButtonTrigger* button = btnContinue.Get()) {
        FadeButton(*button, aVisible, _tweenContinue);
    }
    return *this;
}

FreeHostageView& FreeHostageView::OnFree(std::function<void()> callback) {
    _freeCallback = std::move(callback);
    return *this;
}

FreeHostageView& FreeHostageView::OnContinue(std::function<void()> callback) {
    _continueCallback = std::move(callback);
    return *this;
}

// The event first, then the one-shot callback, cleared before it runs.
void FreeHostageView::Pressed(engine::Event<>& event, std::function<void()>& callback) {
    event.Raise();
    if (callback) {
        // Moved to a local first: the callback may call OnFree or OnContinue again, and that new
        // callback must survive for the next press.
        std::function<void()> once = std::move(callback);
        callback = nullptr;
        once();
    }
}

void FreeHostageView::AddHandlers() {
    engine::Ref<FreeHostageView> self(this);
    if (UIButtonTrigger* free = btnFree.Get()) {
        _freeClick = free->EventClick.Subscribe([self] {
            if (FreeHostageView* view = self.Get()) {
                view->Pressed(view->EventFree, view->_freeCallback);
            }
        });
    }
    if (UIButtonTrigger* button = btnContinue.Get()) {
        _continueClick = button->EventClick.Subscribe([self] {
            if (FreeHostageView* view = self.Get()) {
                view->Pressed(view->EventContinue, view->_continueCallback);
            }
        });
    }
}

// Each AddHandlers overwrites the stored ids, so the two calls must alternate; adding twice would
// lose the first ids.
void FreeHostageView::RemoveHandlers() {
    if (UIButtonTrigger* free = btnFree.Get()) {
        free->EventClick.Unsubscribe(_freeClick);
    }
    if (UIButtonTrigger* button = btnContinue.Get()) {
        button->EventClick.Unsubscribe(_continueClick);
    }
}

}  // namespace duskveil

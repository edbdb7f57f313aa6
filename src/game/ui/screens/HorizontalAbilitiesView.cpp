/*
 * Runs the two buttons of the roulette screen: when they show, whether they take touches and what
 * a click does. Show makes both touchable but inactive, and ShowPlayButton and ShowRerollButton
 * fade them in later. A click raises the public event first, then spends the callback stored by
 * OnPlay or OnReroll. AddHandlers stores the subscription ids that RemoveHandlers needs.
 */
#include "game/ui/screens/HorizontalAbilitiesView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Widget.h"
#include "game/ui/screens/HorizontalRouletteView.h"
#include "game/ui/screens/HorizontalSlotView.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {

void HorizontalAbilitiesView::Awake() {
    ScreenView::Awake();
    topRestOffset = kTopRestOffset;
    bottomRestOffset = kBottomRestOffset;
}

void HorizontalAbilitiesView::Show() {
    ScreenView::Show();
    // Gives back the touch that Hide took away; without it a reopened screen would show dead
    // buttons.
    SetButtonsTouchable(true);
    for (UIButtonTrigger* button : {btnPlay.Get(), btnReroll.Get()}) {
        if (button != nullptr) {
            button->SetActive(false);
        }
    }
}

// The thumb that pressed Play goes straight for the stick, which lies under Play before level 4:
// a button fading out must not take that touch.
void HorizontalAbilitiesView::Hide() {
    // Touch goes off before the base class starts the fade, the reels' touch areas included.
    SetButtonsTouchable(false);
    if (HorizontalRouletteView* roulette = rouletteRef.Get()) {
        for (HorizontalSlotView* reel : roulette->Slots()) {
            if (engine::ui::Widget* touch = reel->btnCollider.Get()) {
                touch->SetTouchable(false);  // the next fill's titles give it back
            }
        }
    }
    ScreenView::Hide();
}

void HorizontalAbilitiesView::SetButtonsTouchable(bool touchable) {
    for (UIButtonTrigger* button : {btnPlay.Get(), btnReroll.Get()}) {
        if (engine::ui::Widget* face = button != nullptr ? button->Widget() : nullptr) {
            face->SetTouchable(touchable);
        }
    }
}

HorizontalAbilitiesView& HorizontalAbilitiesView::ShowRerollButton(bool visible) {
    if (UIButtonTrigger* reroll = btnReroll.Get()) {
        // Each button has its own tween handle, so fading one leaves the other's fade alone.
        FadeButton(*reroll, visible, _tweenReroll);
    }
    return *this;
}

HorizontalAbilitiesView& HorizontalAbilitiesView::ShowPlayButton(bool visible) {
    if (UIButtonTrigger* play = btnPlay.Get()) {
        FadeButton(*play, visible, _tweenPlay);
    }
    return *this;
}

HorizontalAbilitiesView& HorizontalAbilitiesView::SetPlayButtonPosition(glm::vec3 position) {
    if (engine::GameObject* container = playContainer.Get()) {
        // Moves the container and not the button, so the position holds whether the button is
        // hidden, fading or shown.
        container->transform().SetLocalPosition(position);
    }
    return *this;
}

HorizontalAbilitiesView& HorizontalAbilitiesView::OnPlay(std::function<void()> callback) {
    // Replaces a callback that has not run yet; an empty function disarms the button.
    _playCallback = std::move(callback);
    return *this;
}

HorizontalAbilitiesView& HorizontalAbilitiesView::OnReroll(std::function<void()> callback) {
    _rerollCallback = std::move(callback);
    return *this;
}

// Cleared before it runs, so the callback may arm the button again.
void HorizontalAbilitiesView::RunOnce(std::function<void()>& callback) {
    std::function<void()> run = std::move(callback);
    // A moved-from std::function may still hold something, so it is emptied explicitly; otherwise
    // IsPlayArmed could stay true after the click.
    callback = nullptr;
    if (run) {
        run();
    }
}

void HorizontalAbilitiesView::AddHandlers() {
    // The handlers hold a Ref and look the view up at each click, so a click after the view is
    // gone does nothing.
    engine::Ref<HorizontalAbilitiesView> self(this);
    if (UIButtonTrigger* play = btnPlay.Get()) {
        _playClick = play->EventClick.Subscribe([self] {
            if (HorizontalAbilitiesView* view = self.Get()) {
                // The event comes before the callback, so its listeners still see the button
                // armed.
                view->EventPlay.Raise();
                RunOnce(view->_playCallback);
            }
        });
    }
    if (UIButtonTrigger* reroll = btnReroll.Get()) {
        _rerollClick = reroll->EventClick.Subscribe([self] {
            if (HorizontalAbilitiesView* view = self.Get()) {
                view->EventReroll.Raise();
                RunOnce(view->_rerollCallback);
            }
        });
    }
}

void HorizontalAbilitiesView::RemoveHandlers() {
    if (UIButtonTrigger* play = btnPlay.Get()) {
        play->EventClick.Unsubscribe(_playClick);
    }
    if (UIButtonTrigger* reroll = btnReroll.Get()) {
        reroll->EventClick.Unsubscribe(_rerollClick);
    }
}

}  // namespace duskveil

/*
 * Presents the debriefing and turns its widgets' events into two of its own, a claim with a factor
 * and a no thanks, leaving all decisions to whoever subscribes. The reward number lives in _coins,
 * which Update drives each frame and which writes the label through a callback set in Awake. The
 * buttons start switched off in Show and are faded in on request.
 */
#include "game/ui/screens/DebriefingView.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ecs/Injector.h"
#include "game/services/TextLoader.h"
#include "game/ui/screens/IncreaseCounter.h"
#include "game/ui/toolkit/NumberText.h"
#include "game/ui/toolkit/UIButtonTrigger.h"
#include "game/ui/toolkit/ViewPosition.h"

namespace duskveil {

namespace {

// Small rewards read as plain digits; from 11 on with the thousands grouped.
std::string RewardText(int value, const TextLoader* texts) {
    return value <= 10 ? std::to_string(value) : NumberText::Grouped(value, 2, NumberText::Separator(texts));
}

template <class T>
void SetObjectActive(const engine::Ref<T>& part, bool active) {
    // A part that the layout does not have is skipped.
    if (T* p = part.Get()) {
        p->gameObject().SetActive(active);
    }
}

}  // namespace

void DebriefingView::Inject(engine::ecs::Injector& injector) {
    ScreenView::Inject(injector);
    _textLoader = injector.Resolve<TextLoader>();
}

void DebriefingView::Awake() {
    ScreenView::Awake();
    // Set after the base class's Awake, so these values are the ones that remain.
    topRestOffset = kTopRestOffset;
    bottomRestOffset = kBottomRestOffset;
    // The callbacks hold a Ref instead of this and check it at each call, so a call arriving after
    // the view is gone does nothing.
    engine::Ref<DebriefingView> self(this);
    _coins.OnChangeDisplay([self](int value) {
        DebriefingView* view = self.Get();
        if (engine::ui::Label* label = view != nullptr ? view->rewardNumRef.Get() : nullptr) {
            label->SetText(RewardText(value, view->_textLoader.Get()));
        }
    });
}

void DebriefingView::OnDestroy() {
    // The counter is released after the base class has finished its own teardown.
    ScreenView::OnDestroy();
    _coins.Release();
}

void DebriefingView::Update() {
    // Without this per-frame step the counter would get no time to move the number towards its
    // target.
    _coins.Execute(world().time().deltaTime);
}

void DebriefingView::Show() {
    ScreenView::Show();
    // Both are switched off at once, without a fade. Requests to show them must therefore come
    // after Show, as the controller's ShowView does.
    SetObjectActive(btnClaim, false);
    SetObjectActive(btnNoThanks, false);
    if (IncreaseCounter* c = counter.Get()) {
        // Each showing begins with a fresh multiplier, not with the one the last debriefing
        // stopped at.
        c->ResetCounter();
    }
}

void DebriefingView::Hide() {
    ScreenView::Hide();
}

void DebriefingView::AddHandlers() {
    engine::Ref<DebriefingView> self(this);
    // Each widget is optional; the ids are kept in members so that RemoveHandlers can give back
    // exactly these subscriptions.
    if (UIButtonTrigger* claim = btnClaim.Get()) {
        _claimClick = claim->EventClick.Subscribe([self] {
            DebriefingView* view = self.Get();
            IncreaseCounter* c = view != nullptr ? view->counter.Get() : nullptr;
            if (view != nullptr) {
                // The factor is read at the moment of the tap. Without a counter it is 1, which
                // the controller pays as the plain reward.
                view->EventClaim.Raise(c != nullptr ? static_cast<float>(c->Factor()) : 1.0f);
            }
        });
    }
    if (UIButtonTrigger* noThanks = btnNoThanks.Get()) {
        _noThanksClick = noThanks->EventClick.Subscribe([self] {
            if (DebriefingView* view = self.Get()) {
                view->EventNoThanks.Raise();
            }
        });
    }
    if (IncreaseCounter* c = counter.Get()) {
        _counterChanged = c->EventChanged.Subscribe([self](int value) {
            if (DebriefingView* view = self.Get()) {
                view->OnCounterChanged(value);
            }
        });
    }
}

void DebriefingView::RemoveHandlers() {
    // Makes the same checks as AddHandlers, so a widget that is absent is passed over on both
    // sides.
    if (UIButtonTrigger* claim = btnClaim.Get()) {
        claim->EventClick.Unsubscribe(_claimClick);
    }
    if (UIButtonTrigger* noThanks = btnNoThanks.Get()) {
        noThanks->EventClick.Unsubscribe(_noThanksClick);
    }
    if (IncreaseCounter* c = counter.Get()) {
        c->EventChanged.Unsubscribe(_counterChanged);
    }
}

// Nothing is left to multiply once the multiplier reaches zero.
void DebriefingView::OnCounterChanged(int aValue) {
    if (aValue == 0) {
        // The no thanks button is left alone, so the plain reward can still be taken.
        ShowClaimButton(false);
    }
}

void DebriefingView::SetReward(int aAmount) {
    _coins.SetValue(static_cast<float>(aAmount));
}

int DebriefingView::Reward() const {
    // Rounds to the nearest coin: a float value of 49.99 reads as 50, where a bare cast would give
    // 49.
    return static_cast<int>(std::lround(_coins.Value()));
}

void DebriefingView::SetRewardTarget(int aAmount) {
    // With an argument Value sets, while the call without one in Reward reads; SetReward goes
    // through SetValue instead.
    _coins.Value(static_cast<float>(aAmount));
}

void DebriefingView::SetLevelText(std::string text) {
    if (engine::ui::Label* label = levelRef.Get()) {
        label->SetText(std::move(text));
    }
}

void DebriefingView::ShowClaimButton(bool aVisible) {
    if (UIButtonTrigger* claim = btnClaim.Get()) {
        // Each button has its own tween, so fading one does not disturb the other.
        FadeButton(*claim, aVisible, _tweenClaim);
    }
}

void DebriefingView::ShowNoThanksButton(bool aVisible) {
    if (UIButtonTrigger* noThanks = btnNoThanks.Get()) {
        FadeButton(*noThanks, aVisible, _tweenNoThanks);
    }
}

glm::vec3 DebriefingView::GetCoinsSpawnPoint() {
    const engine::ui::Sprite* icon = rewardIconRef.Get();
    // Without an icon the coins start from the zero point instead of the flight being dropped.
    return icon != nullptr ? PositionInView(icon->gameObject(), gameObject()) : glm::vec3(0.0f);
}

}  // namespace duskveil

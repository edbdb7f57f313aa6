/*
 * Shows the weapon, its progress bar and the buttons, and reports taps through events; what a tap
 * means is left to whoever listens. Show puts the buttons and effects away, then the setters fill
 * in picture and texts. The bar is a pair of numbers, _currentProgress and _totalProgress, from
 * which UpdateVisual redraws fill, line and percent, also on each step of FillProgress. When a
 * fill ends, the stored callback tells the caller that it may bring up buttons. Fades keep a tween
 * handle, which is killed before a new fade starts.
 */
#include "game/ui/screens/UnlockWeaponView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ui/toolkit/RotateAnimation.h"
#include "game/ui/toolkit/UIButtonTrigger.h"
#include "game/ui/toolkit/UIButtonTriggerExtension.h"
#include "game/ui/toolkit/UIWidgetExtension.h"

namespace duskveil {

void UnlockWeaponView::Awake() {
    ScreenView::Awake();
    topRestOffset = kTopRestOffset;
    bottomRestOffset = kBottomRestOffset;
}

// ---- showing and hiding -------------------------------------------------------------------

void UnlockWeaponView::Show() {
    ScreenView::Show();
    // Switched off at once, not faded, so a second visit starts without the buttons and tick left
    // from the last.
    for (UIButtonTrigger* button : {btnClaim.Get(), btnFreeClaim.Get(), btnAdd.Get(), btnContinue.Get()}) {
        if (button != nullptr) {
            button->SetActive(false);
        }
    }
    for (engine::GameObject* container : {claimContainer.Get(), addContainer.Get()}) {
        if (container != nullptr) {
            container->SetActive(false);
        }
    }
    if (engine::ui::Sprite* line = sprLine.Get()) {
        line->gameObject().SetActive(false);
    }
    if (engine::ui::Sprite* mark = sprClaimMark.Get()) {
        mark->gameObject().SetActive(false);
    }
    if (engine::ui::Sprite* effect = claimEffect.Get()) {
        effect->gameObject().SetActive(false);
    }
    if (RotateAnimation* turn = rotator.Get()) {
        turn->SetIsPlaying(false);
        turn->gameObject().SetActive(false);
    }
}

void UnlockWeaponView::Hide() {
    ScreenView::Hide();
    // Show turns off just the rotator, so the shine effects of a full bar have to be stopped here.
    PlayShine(false);
}

UnlockWeaponView& UnlockWeaponView::SetTitle(std::string text) {
    if (engine::ui::Label* title = lblTitle.Get()) {
        title->SetText(std::move(text));
    }
    return *this;
}

UnlockWeaponView& UnlockWeaponView::SetWeapon(const std::string& spriteName) {
    if (engine::ui::Sprite* picture = sprWeapon.Get()) {
        picture->SetSpriteName(spriteName);
    }
    if (engine::ui::Sprite* gray = sprWeaponGray.Get()) {
        // The gray picture needs a sprite of its own by this rule: "rifle" asks for "rifle_gray".
        gray->SetSpriteName(spriteName + "_gray");
    }
    return *this;
}

UnlockWeaponView& UnlockWeaponView::SetValueAddText(std::string text) {
    if (engine::ui::Label* label = lblValueAdd.Get()) {
        label->SetText(std::move(text));
    }
    return *this;
}

// ---- buttons --------------------------------------------------------------------------------

// A button comes with its container and fades in; fading out, it takes its container with it.
void UnlockWeaponView::FadeWithContainer(UIButtonTrigger* button, engine::GameObject* container, bool visible,
                                         engine::TweenHandle& slot) {
    if (button == nullptr) {
        return;
    }
    // A fade-out still under way would otherwise reach its end later and switch off the button
    // that has just been shown.
    slot.Kill();
    if (visible) {
        if (container != nullptr) {
            container->SetActive(true);
        }
        button->SetActive(true);
        slot = UIButtonTriggerExtension::DoAlpha(*button, 0.0f, 1.0f, kFadeDuration).SetEase(engine::Ease::InSine);
        return;
    }
    // The fade can outlast the objects, so the callback holds Refs and tests them; a null
    // container, as for Continue, simply leaves nothing more to switch off.
    engine::Ref<UIButtonTrigger> target(button);
    engine::Ref<engine::GameObject> box(container);
    // Fading in names both ends; fading out gives just the target, so it starts from the alpha
    // reached so far and does not jump.
    slot = UIButtonTriggerExtension::DoAlpha(*button, 0.0f, kFadeDuration)
               .SetEase(engine::Ease::OutSine)
               .OnComplete([target, box] {
                   if (UIButtonTrigger* b = target.Get()) {
                       b->SetActive(false);
                   }
                   if (engine::GameObject* c = box.Get()) {
                       c->SetActive(false);
                   }
               });
}

UnlockWeaponView& UnlockWeaponView::ShowClaimButton(bool visible) {
    FadeWithContainer(btnClaim.Get(), claimContainer.Get(), visible, _tweenClaim);
    return *this;
}

UnlockWeaponView& UnlockWeaponView::ShowFreeClaimButton(bool visible) {
    // Shares claimContainer with the video claim but not its tween, so the end of either fade-out
    // switches the box off for both. Keep just one of the two in use at a time.
    FadeWithContainer(btnFreeClaim.Get(), claimContainer.Get(), visible, _tweenFreeClaim);
    return *this;
}

UnlockWeaponView& UnlockWeaponView::ShowAddButton(bool visible) {
    FadeWithContainer(btnAdd.Get(), addContainer.Get(), visible, _tweenAdd);
    return *this;
}

UnlockWeaponView& UnlockWeaponView::ShowContinueButton(bool visible) {
    FadeWithContainer(btnContinue.Get(), nullptr, visible, _tweenContinue);
    return *this;
}

void UnlockWeaponView::AddHandlers() {
    engine::Ref<UnlockWeaponView> self(this);
    // Builds a click handler for the event it is given by member pointer: a click on btnAdd raises
    // EventAdd. The handler goes through a Ref, so a click after the view is gone raises nothing.
    const auto relay = [self](engine::Event<> UnlockWeaponView::*event) {
        return [self, event] {
            if (UnlockWeaponView* view = self.Get()) {
                (view->*event).Raise();
            }
        };
    };
    if (UIButtonTrigger* b = btnContinue.Get()) {
        _continueClick = b->EventClick.Subscribe(relay(&UnlockWeaponView::EventContinue));
    }
    if (UIButtonTrigger* b = btnClaim.Get()) {
        _claimClick = b->EventClick.Subscribe(relay(&UnlockWeaponView::EventClaim));
    }
    if (UIButtonTrigger* b = btnFreeClaim.Get()) {
        _freeClaimClick = b->EventClick.Subscribe(relay(&UnlockWeaponView::EventFreeClaim));
    }
    if (UIButtonTrigger* b = btnAdd.Get()) {
        _addClick = b->EventClick.Subscribe(relay(&UnlockWeaponView::EventAdd));
    }
}

void UnlockWeaponView::RemoveHandlers() {
    if (UIButtonTrigger* b = btnContinue.Get()) {
        b->EventClick.Unsubscribe(_continueClick);
    }
    if (UIButtonTrigger* b = btnClaim.Get()) {
        b->EventClick.Unsubscribe(_claimClick);
    }
    if (UIButtonTrigger* b = btnFreeClaim.Get()) {
        b->EventClick.Unsubscribe(_freeClaimClick);
    }
    if (UIButtonTrigger* b = btnAdd.Get()) {
        b->EventClick.Unsubscribe(_addClick);
    }
}

// ---- the progress bar -----------------------------------------------------------------------

void UnlockWeaponView::SetTotal(float total) {
    _totalProgress = total;
    UpdateVisual();
}

void UnlockWeaponView::SetProgress(float progress) {
    _currentProgress = progress;
    UpdateVisual();
}

bool UnlockWeaponView::IsFull() const {
    // Progress is a float, so equality is tested within kFullEpsilon; an exact match could fail on
    // a bar that is full but for rounding.
    return std::abs(_totalProgress - _currentProgress) < kFullEpsilon;
}

void UnlockWeaponView::UpdateVisual() {
    // A total of zero or less draws an empty bar instead of dividing by it, and progress past the
    // total stops at full: 1.2 of 1 gives 1.
    const float fill = _totalProgress > 0.0f ? std::clamp(_currentProgress / _totalProgress, 0.0f, 1.0f) : 0.0f;
    if (engine::ui::Sprite* bar = sprFill.Get()) {
        bar->SetFillAmount(fill);
    }
    if (engine::ui::Sprite* line = sprLine.Get()) {
        glm::vec3 p = line->transform().localPosition();
        // Linear between the two ends: from -100 to 100, a fill of 0.25 puts the line at -50.
        p.y = lineLowerPosition + (lineUpperPosition - lineLowerPosition) * fill;
        line->transform().SetLocalPosition(p);
    }
    if (engine::ui::Label* percent = lblPercent.Get()) {
        percent->SetText(std::to_string(static_cast<int>(std::lround(fill * 100.0f))) + "%");
    }
}

void UnlockWeaponView::FillProgress(float target, std::function<void()> callback) {
    ShowLine(true);
    // Replaces the callback of a fill still running, whose tween is killed next, so the earlier
    // callback is dropped uncalled.
    _filledCallback = std::move(callback);
    _tweenFill.Kill();
    engine::Ref<UnlockWeaponView> self(this);
    // Starts from _currentProgress as it stands, so a further point goes on from where the bar
    // stopped.
    _tweenFill = engine::TweenManager::Of(world())
                     .To<float>([this] { return _currentProgress; },
                                [this](float value) {
                                    _currentProgress = value;
                                    UpdateVisual();
                                },
                                target, kFillDuration)
                     .SetEase(engine::Ease::OutSine)
                     .SetTarget(*this)
                     .OnComplete([self] {
                         UnlockWeaponView* view = self.Get();
                         if (view == nullptr) {
                             return;
                         }
                         // Shine comes on just for a full bar; after a partial fill the line stays
                         // to mark the level reached.
                         if (view->_currentProgress >= view->_totalProgress) {
                             view->PlayShine(true);
                             view->ShowLine(false);
                         }
                         // Emptied before it runs, because the callback may start a new fill that
                         // stores the next one; clearing afterwards would wipe that.
                         std::function<void()> done = std::move(view->_filledCallback);
                         view->_filledCallback = nullptr;
                         if (done) {
                             done();
                         }
                     });
}

// The rays behind a full bar turn; the shine effects play.
void UnlockWeaponView::PlayShine(bool on) {
    for (const engine::Ref<engine::ui::Sprite>& effect : shineEffects) {
        if (engine::ui::Sprite* s = effect.Get()) {
            s->gameObject().SetActive(on);
        }
    }
    if (RotateAnimation* turn = rotator.Get()) {
        turn->gameObject().SetActive(on);
        turn->SetIsPlaying(on);
    }
}

void UnlockWeaponView::ShowLine(bool visible) {
    engine::ui::Sprite* line = sprLine.Get();
    if (line == nullptr) {
        return;
    }
    _tweenLine.Kill();
    if (visible) {
        line->gameObject().SetActive(true);
        // A line that faded out earlier still has alpha 0, so being active alone would not show
        // it.
        line->SetAlpha(1.0f);
        return;
    }
    engine::Ref<engine::GameObject> object(&line->gameObject());
    _tweenLine = UIWidgetExtension::DoAlpha(*line, 0.0f, kFadeDuration)
                     .SetEase(engine::Ease::OutSine)
                     .OnComplete([object] {
                         if (engine::GameObject* o = object.Get()) {
                             o->SetActive(false);
                         }
                     });
}

void UnlockWeaponView::ShowClaimMark(bool visible) {
    engine::ui::Sprite* mark = sprClaimMark.Get();
    if (mark == nullptr) {
        return;
    }
    _tweenMarkAlpha.Kill();
    _tweenMarkScale.Kill();
    mark->gameObject().SetActive(visible);
    if (engine::ui::Sprite* effect = claimEffect.Get()) {
        effect->gameObject().SetActive(visible);
    }
    if (!visible) {
        return;
    }
    _tweenMarkAlpha = UIWidgetExtension::DoAlpha(*mark, 0.0f, 1.0f, kFadeDuration).SetEase(engine::Ease::InSine);
    // OutElastic swings past full size before it settles, so the tick pops in; the alpha fade runs
    // alongside for the same time.
    _tweenMarkScale = UIWidgetExtension::DoScale(*mark, glm::vec3(0.0f), glm::vec3(1.0f), kFadeDuration)
                          .SetEase(engine::Ease::OutElastic);
}

}  // namespace duskveil

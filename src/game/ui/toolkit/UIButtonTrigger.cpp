/*
 * Turns touch callbacks into button events and gives the visual feedback for them. OnHover,
 * OnPress and OnClick return at once while the button is disabled; otherwise they start the scale
 * tween or the sound, if wanted, and raise their event. The press squeeze and the icon pop have
 * separate tween handles, so one can restart without stopping the other. Methods that need the
 * cached transform or widget call Initialize first, so they also work before Awake.
 */
#include "game/ui/toolkit/UIButtonTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/frame/A.h"
#include "game/services/AppSoundPlayer.h"

namespace duskveil {

namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kPressDuration = 0.1f;
constexpr float kReleaseDuration = 0.25f;
constexpr float kIconPopDuration = 0.35f;
constexpr float kDisabledAlpha = 0.5f;

}  // namespace

void UIButtonTrigger::Initialize() {
    if (_isInitialized) {
        return;
    }
    // Later calls return early, so the widget is looked up once and one added afterwards is not
    // picked up.
    _isInitialized = true;
    _t = &transform();
    _widget = gameObject().GetComponent<engine::ui::Widget>();
}

engine::ui::Widget* UIButtonTrigger::Widget() {
    Initialize();
    return _widget.Get();
}

float UIButtonTrigger::Alpha() {
    engine::ui::Widget* w = Widget();
    return w != nullptr ? w->alpha() : 0.0f;
}

void UIButtonTrigger::SetAlpha(float alpha) {
    if (engine::ui::Widget* w = Widget()) {
        w->SetAlpha(alpha);
    }
}

float UIButtonTrigger::Scale() {
    Initialize();
    return _t->localScale().x;
}

void UIButtonTrigger::SetScale(float scale) {
    Initialize();
    _t->SetLocalScale(glm::vec3(scale));
}

void UIButtonTrigger::SetActive(bool active) {
    _isActive = active;
    gameObject().SetActive(active);
}

void UIButtonTrigger::SetIsDisabled(bool disabled) {
    _isDisabled = disabled;
    // Enabling writes full alpha; it does not bring back a value set earlier through SetAlpha.
    SetAlpha(disabled ? kDisabledAlpha : 1.0f);
}

void UIButtonTrigger::SetIsLoading(bool loading) {
    if (!isHasPreloader) {
        A::Warning("Button " + gameObject().name() + " not has a Preloader!");
        return;
    }
    // A repeated state is dropped, so calling with false twice does not replay the icon's pop.
    if (loading == _isLoading) {
        return;
    }
    _isLoading = loading;
    engine::ui::Sprite* icon = adIcon.Get();
    if (icon != nullptr) {
        icon->gameObject().SetActive(!loading);
    }
    if (engine::GameObject* spinner = preloader.Get()) {
        spinner->SetActive(loading);
    }
    // Runs after the icon's object has been switched on again, so the pop is visible.
    if (!loading) {
        PopIcon();
    }
}

void UIButtonTrigger::PopIcon() {
    _tweenIcon.Kill();
    engine::ui::Sprite* icon = adIcon.Get();
    if (icon == nullptr) {
        return;
    }
    engine::Transform& t = icon->transform();
    // Every pop starts from nothing, even if the last one was cut short. OutBack carries the scale
    // a little past 1 before it settles.
    t.SetLocalScale(glm::vec3(0.0f));
    _tweenIcon = engine::TweenScale(engine::TweenManager::Of(world()), t, glm::vec3(1.0f), kIconPopDuration)
                     .SetEase(engine::Ease::OutBack);
}

void UIButtonTrigger::TweenPressScale(float scale, float duration) {
    Initialize();
    // A quick tap can release before the 0.1 second squeeze has ended. Killing the old tween
    // leaves a single one writing the scale, instead of two pulling towards 0.9 and 1.
    _tween.Kill();
    _tween = engine::TweenScale(engine::TweenManager::Of(world()), *_t, glm::vec3(scale), duration)
                 .SetEase(engine::Ease::OutCubic);
}

void UIButtonTrigger::OnHover(bool aIsOver) {
    if (_isDisabled) {
        return;
    }
    if (aIsOver) {
        EventOver.Raise();
    } else {
        EventOut.Raise();
    }
}

void UIButtonTrigger::OnPress(bool aIsDown) {
    if (_isDisabled) {
        return;
    }
    if (aIsDown) {
        if (isAnimate) {
            TweenPressScale(kPressedScale, kPressDuration);
        }
        EventDown.Raise();
    } else {
        if (isAnimate) {
            TweenPressScale(1.0f, kReleaseDuration);
        }
        EventUp.Raise();
    }
}

void UIButtonTrigger::OnClick() {
    if (_isDisabled) {
        return;
    }
    if (isTapSound) {
        AppSoundPlayer::Play(SoundName::ButtonTap);
    }
    EventClick.Raise();
}

}  // namespace duskveil

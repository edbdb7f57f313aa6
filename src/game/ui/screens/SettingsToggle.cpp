/*
 * Draws a two-state switch and reports taps without changing its own value. A tap raises
 * EventChange with the toggle itself; the value changes only through SetValue or SetValueNow, and
 * both lead to UpdateVisual, which swaps the icon at once and brings the knob and the pill's
 * colour over directly or by tween.
 */
#include "game/ui/screens/SettingsToggle.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Sprite.h"
#include "game/ui/toolkit/UIButtonTrigger.h"
#include "game/ui/toolkit/UISpriteExtension.h"

namespace duskveil {

void SettingsToggle::Start() {
    if (UIButtonTrigger* b = button.Get()) {
        engine::Ref<SettingsToggle> self(this);
        _click = b->EventClick.Subscribe([self] {
            if (SettingsToggle* t = self.Get()) {
                t->EventChange.Raise(*t);
            }
        });
    }
    // Both setters skip a value equal to the current one, so a toggle that starts on and is told
    // "on" would not be drawn by them. This call draws the starting state.
    UpdateVisual(false);
}

void SettingsToggle::OnDestroy() {
    if (UIButtonTrigger* b = button.Get()) {
        b->EventClick.Unsubscribe(_click);
    }
}

void SettingsToggle::SetValueNow(bool value) {
    if (value != _value) {
        _value = value;
        UpdateVisual(false);
    }
}

void SettingsToggle::SetValue(bool value) {
    if (value != _value) {
        _value = value;
        UpdateVisual(true);
    }
}

const SettingsToggle::StateItem& SettingsToggle::GetState(State state) const {
    // The look is chosen by position: states[0] has to hold the "on" look and states[1] the "off"
    // look. The item's own state field is not consulted.
    return states[state == State::On ? 0 : 1];
}

void SettingsToggle::UpdateVisual(bool animate) {
    const StateItem& item = GetState(_value ? State::On : State::Off);
    if (engine::ui::Sprite* i = icon.Get()) {
        i->SetSpriteName(item.iconSprite);
    }
    // Stopped on the direct path as well, or a slide still running would overwrite the position
    // and colour set below.
    _tweenKnob.Kill();
    _tweenColor.Kill();
    const glm::vec3 knobAt{item.togglePosition, kKnobY, 0.0f};
    engine::ui::Sprite* pill = background.Get();
    engine::ui::Sprite* knob = toggle.Get();
    if (!animate) {
        if (pill != nullptr) {
            pill->SetColor(item.color);
        }
        if (knob != nullptr) {
            knob->transform().SetLocalPosition(knobAt);
        }
        return;
    }
    if (pill != nullptr) {
        engine::Ref<engine::ui::Sprite> target(pill);
        // The getter and setter check the pill at each call, as it may be gone before the blend
        // ends; white only stands in for its colour then.
        _tweenColor = engine::TweenManager::Of(world())
                          .To<glm::vec4>([target] { return target.Get() != nullptr ? target->color() : glm::vec4(1.0f); },
                                         [target](glm::vec4 c) {
                                             if (engine::ui::Sprite* p = target.Get()) {
                                                 p->SetColor(c);
                                             }
                                         },
                                         item.color, kDuration)
                          .SetTarget(*pill)
                          .SetEase(engine::Ease::OutSine);
    }
    if (knob != nullptr) {
        _tweenKnob = UISpriteExtension::DoPosition(*knob, knobAt, kDuration).SetEase(engine::Ease::OutSine);
    }
}

}  // namespace duskveil

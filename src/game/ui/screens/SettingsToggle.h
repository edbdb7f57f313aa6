#pragma once

#include <array>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/toolkit/UIElement.h"

namespace engine::ui {
class Sprite;
}

namespace duskveil {

class UIButtonTrigger;

// An on/off switch of the settings screen: a pill whose colour says the state, a knob that
// slides to its side, and an icon beside it that shows the state too. A tap raises
// EventChange; the screen decides the new value and sets it.
class SettingsToggle : public UIElement {
  public:
    static constexpr float kDuration = 0.25f;
    static constexpr float kKnobY = -2.0f;

    enum class State { On = 0, Off = 1 };
    struct StateItem {
        State state = State::On;
        std::string iconSprite;
        float togglePosition = 0.0f;  // the knob's x
        glm::vec4 color{1.0f};        // the pill's colour
    };

    engine::Event<SettingsToggle&> EventChange;

    // Set in the template.
    engine::Ref<engine::ui::Sprite> background;
    engine::Ref<engine::ui::Sprite> toggle;
    engine::Ref<engine::ui::Sprite> icon;
    engine::Ref<UIButtonTrigger> button;
    std::array<StateItem, 2> states{};

    bool Value() const { return _value; }
    // A change shows at once (the screen opening with the stored value).
    void SetValueNow(bool value);
    // A change slides the knob and blends the colour over kDuration.
    void SetValue(bool value);
    void UpdateVisual(bool animate);
    const StateItem& GetState(State state) const;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::TweenHandle _tweenKnob;
    engine::TweenHandle _tweenColor;
    engine::SubscriptionId _click = 0;
    bool _value = true;
};

}  // namespace duskveil

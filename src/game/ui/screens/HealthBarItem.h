#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Object.h"
#include "game/gameplay/enemies/HealthBarKind.h"
#include "game/ui/toolkit/UIElement.h"

namespace engine::ui {
class Sprite;
}

namespace duskveil {

// One health bar: a background, the fill that shows the health now, and behind it a second
// fill that follows a loss over fillDuration, so a hit shows as a bright piece draining away.
// A Player bar blinks its background once the health is low.
class HealthBarItem : public UIElement {
  public:
    struct VisualItem {
        HealthBarKind kind = HealthBarKind::Enemy;
        std::string spriteName;
        glm::vec4 color{1.0f};
    };

    // Fill width at zero health and what full health adds, UI units.
    int offset = 16;
    float width = 168.0f;
    engine::Ref<engine::ui::Sprite> background;
    engine::Ref<engine::ui::Sprite> fill;
    engine::Ref<engine::ui::Sprite> previousFill;
    float fillDuration = 0.25f;
    // Progress of the catch-up over its time (0..1 to 0..1); empty means linear.
    std::vector<std::pair<float, float>> fillCurve;
    float activateBlinkPercent = 0.2f;
    float blinkInterval = 0.25f;
    glm::vec4 defaultColor{1.0f};
    std::vector<glm::vec4> blinkColors;
    std::vector<VisualItem> visuals;

    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    float Value() const { return _value; }
    // Jumps at once: the fill and the following fill both take the value.
    void SetValueNow(float value);
    // An animated change: the fill jumps, the following fill catches up.
    void SetValue(float aValue);
    void SetKind(HealthBarKind aKind);
    HealthBarKind Kind() const { return _kind; }
    void UpdateVisual();

    float VisualValue() const { return _visualValue; }
    bool IsAnimating() const { return _isAnimate; }
    bool IsBlinking() const { return _isBlink; }

    // One frame of the catch-up and the blink (Update calls it with the frame time).
    void Tick(float dt);

  protected:
    void Update() override;
    bool WantsUpdates() const override { return true; }

  private:
    float Curve(float t) const;
    float FillWidth(float value) const;

    HealthBarKind _kind = HealthBarKind::Enemy;
    float _value = 1.0f;
    float _visualValue = 1.0f;
    float _prevValue = 1.0f;
    float _maxValue = 1.0f;
    float _time = 0.0f;
    bool _isAnimate = false;
    float _blinkInterval = 0.0f;
    int _blinkIndex = 0;
    bool _isBlink = false;
};

}  // namespace duskveil

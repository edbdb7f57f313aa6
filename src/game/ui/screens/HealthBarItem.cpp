/*
 * Draws one health bar and runs its two timed effects, the trailing fill and the low-health blink.
 * SetValue moves the main fill at once and starts the catch-up, which Tick advances each frame;
 * SetValueNow skips it. Both fills get their width from FillWidth.
 */
#include "game/ui/screens/HealthBarItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"

namespace duskveil {

void HealthBarItem::SetMaxValue(float value) {
    _maxValue = value;
    UpdateVisual();
}

void HealthBarItem::SetValueNow(float value) {
    _value = value;
    _visualValue = value;
    _isAnimate = false;
    UpdateVisual();
}

void HealthBarItem::SetValue(float aValue) {
    // The limit itself does not blink: at the default 0.2, 20 of 100 stays steady and 19 blinks.
    _isBlink = _kind == HealthBarKind::Player && aValue / _maxValue < activateBlinkPercent;
    // The trail starts from the last value set, not from its drawn width: after 100 to 80 to 50
    // the second drain starts at 80.
    _prevValue = _value;
    _value = aValue;
    _time = 0.0f;
    _isAnimate = true;
    UpdateVisual();
}

void HealthBarItem::SetKind(HealthBarKind aKind) {
    _kind = aKind;
    const auto it = std::find_if(visuals.begin(), visuals.end(),
                                 [aKind](const VisualItem& v) { return v.kind == aKind; });
    if (it == visuals.end()) {
        return;
    }
    if (engine::ui::Sprite* back = background.Get()) {
        back->SetColor(defaultColor);
    }
    if (engine::ui::Sprite* bar = fill.Get()) {
        bar->SetSpriteName(it->spriteName);
        bar->SetColor(it->color);
    }
}

float HealthBarItem::FillWidth(float value) const {
    // A zero maximum counts as empty. With offset 8 and width 92, half health gives 8 + 46 = 54
    // units.
    const float share = _maxValue != 0.0f ? value / _maxValue : 0.0f;
    return static_cast<float>(offset) + std::round(width * share);
}

void HealthBarItem::UpdateVisual() {
    if (engine::ui::Sprite* bar = fill.Get()) {
        bar->SetWidth(FillWidth(_value));
    }
    if (engine::ui::Sprite* trail = previousFill.Get()) {
        trail->SetWidth(FillWidth(_visualValue));
    }
    // During a blink the background colour belongs to Tick.
    if (!_isBlink) {
        if (engine::ui::Sprite* back = background.Get()) {
            back->SetColor(defaultColor);
        }
    }
}

float HealthBarItem::Curve(float t) const {
    return fillCurve.empty() ? t : engine::math::PiecewiseLinear(fillCurve, t);
}

void HealthBarItem::Tick(float dt) {
    if (_isAnimate) {
        _time += dt;
        const float t = fillDuration > 0.0f ? std::min(1.0f, _time / fillDuration) : 1.0f;
        // With the curve point (0.5, 0.75), a drop from 100 to 60 shows 70 at half time.
        _visualValue = _prevValue + (_value - _prevValue) * Curve(t);
        if (_time >= fillDuration) {
            _isAnimate = false;
        }
        UpdateVisual();
    }
    if (_isBlink && !blinkColors.empty()) {
        // _blinkInterval is the time elapsed, blinkInterval the period it is compared with.
        _blinkInterval += dt;
        if (_blinkInterval > blinkInterval) {
            _blinkIndex = (_blinkIndex + 1) % static_cast<int>(blinkColors.size());
            if (engine::ui::Sprite* back = background.Get()) {
                back->SetColor(blinkColors[static_cast<std::size_t>(_blinkIndex)]);
            }
            _blinkInterval = 0.0f;
        }
    }
}

void HealthBarItem::Update() {
    Tick(world().time().deltaTime);
}

}  // namespace duskveil

#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace duskveil {

// A number on screen that runs towards its target instead of jumping: each
// frame it closes the share speed x frame time of the remaining gap, so a big
// change rushes and then settles. The share is capped at the whole gap, so a
// long frame (a hitch, a resumed app) lands on the target and never beyond it.
//
// Self is the concrete counter, so the chaining setters return it.
template <class Self>
class AnimatedCounter {
  public:
    using DisplayChanged = std::function<void(int)>;

    explicit AnimatedCounter(float aSpeed) : _speed(aSpeed) {}

    float Value() const { return _value; }
    // Sets the target and starts the run towards it.
    void Value(float aValue) {
        _value = aValue;
        _isAnimate = true;
    }

    // Shows the value at once.
    Self& SetValue(float aValue) {
        _value = aValue;
        _displayValue = aValue;
        _isAnimate = false;
        Notify();
        return static_cast<Self&>(*this);
    }

    Self& OnChangeDisplay(DisplayChanged callback) {
        _callback = std::move(callback);
        return static_cast<Self&>(*this);
    }

    // One frame of the run; the owner calls it every frame.
    void Execute(float deltaTime) {
        if (!_isAnimate) {
            return;
        }
        const float factor = std::clamp(_speed * deltaTime, 0.0f, 1.0f);
        _displayValue += (_value - _displayValue) * factor;
        if (std::abs(_value - _displayValue) <= kSettleDistance) {
            _isAnimate = false;
            _displayValue = _value;
        }
        Notify();
    }

    void Release() { _callback = nullptr; }

    bool IsAnimating() const { return _isAnimate; }
    float DisplayValue() const { return _displayValue; }

  private:
    static constexpr float kSettleDistance = 0.1f;

    void Notify() {
        if (_callback) {
            _callback(static_cast<int>(std::lround(_displayValue)));
        }
    }

    DisplayChanged _callback;
    bool _isAnimate = false;
    float _displayValue = 0.0f;
    float _value = 0.0f;
    float _speed;
};

}  // namespace duskveil

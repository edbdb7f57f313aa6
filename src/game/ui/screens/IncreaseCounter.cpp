/*
 * Runs a countdown shown by a pool of labels that take turns. Awake resets it to max; from then on
 * Update counts the time down and, at each new value, has AnimateValue roll a free label in and
 * the current one out, then raises EventChanged. _availLabels says which labels are free, while
 * _curLabelIndex and _prevLabelIndex name the label holding the current value and the one rolling
 * out, with -1 for none. A label taken off the screen must also get its flag back, or the pool
 * runs dry.
 */
#include "game/ui/screens/IncreaseCounter.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/ui/toolkit/UILabelExtension.h"

namespace duskveil {

namespace {

glm::vec3 AtY(float y) {
    return {0.0f, y, 0.0f};
}

}  // namespace

void IncreaseCounter::Awake() {
    ResetCounter();
}

engine::ui::Label* IncreaseCounter::LabelAt(int index) const {
    if (index < 0 || index >= static_cast<int>(labels.size())) {
        return nullptr;
    }
    return labels[static_cast<std::size_t>(index)].Get();
}

void IncreaseCounter::Write(engine::ui::Label& label, int aValue) {
    label.SetText("x" + std::to_string(aValue));
}

void IncreaseCounter::ResetCounter() {
    _tweenIn.Kill();
    _tweenOut.Kill();
    // Sized to labels here, so a list changed later needs another ResetCounter before the indices
    // match.
    _availLabels.assign(labels.size(), true);
    for (const auto& label : labels) {
        if (engine::ui::Label* l = label.Get()) {
            l->gameObject().SetActive(false);
        }
    }
    // With the default speed the first step comes after 1.5 seconds and the later ones a second
    // apart.
    _currentTime = decreaseSpeed + kFirstStepExtra;
    _value = max;
    _prevValue = -1;
    _prevLabelIndex = -1;
    _curLabelIndex = TakeLabel(_value, kRestY);
    _isStopped = false;
}

int IncreaseCounter::GetAvailLabelIndex() const {
    for (std::size_t i = 0; i < _availLabels.size(); ++i) {
        if (_availLabels[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Activates a free label showing aValue at height y and marks it busy.
int IncreaseCounter::TakeLabel(int aValue, float y) {
    const int index = GetAvailLabelIndex();
    engine::ui::Label* label = LabelAt(index);
    if (label == nullptr) {
        return -1;
    }
    _availLabels[static_cast<std::size_t>(index)] = false;
    label->gameObject().SetActive(true);
    Write(*label, aValue);
    label->transform().SetLocalPosition(AtY(y));
    return index;
}

void IncreaseCounter::Update() {
    if (const engine::GameObject* align = alignRef.Get()) {
        transform().SetLocalPosition({align->transform().localPosition().x, kOwnY, 0.0f});
    }
    if (_isStopped) {
        return;
    }
    _currentTime -= world().time().deltaTime;
    if (_currentTime > 0.0f) {
        return;
    }
    _value = std::max(_value - 1, min);
    // Once min is reached the value repeats, so nothing more is animated or raised.
    if (_value != _prevValue) {
        AnimateValue(_value);
        EventChanged.Raise(_value);
        _prevValue = _value;
    }
    // Set afresh rather than added to, so a long frame makes one step and no value is skipped.
    _currentTime = decreaseSpeed;
}

void IncreaseCounter::AnimateValue(int aValue) {
    // The label still rolling out from the step before is let go at once.
    _tweenOut.Kill();
    // Freed before TakeLabel runs, so two labels are enough even when decreaseSpeed is shorter
    // than kRollDuration. With labels 0 and 1, x5 sits on 0, x4 takes 1 and x3 takes 0 again.
    if (_prevLabelIndex >= 0 && _prevLabelIndex != _curLabelIndex) {
        if (engine::ui::Label* old = LabelAt(_prevLabelIndex)) {
            old->gameObject().SetActive(false);
        }
        _availLabels[static_cast<std::size_t>(_prevLabelIndex)] = true;
    }
    _prevLabelIndex = _curLabelIndex;
    _tweenIn.Kill();
    _curLabelIndex = TakeLabel(aValue, kInY);
    if (engine::ui::Label* in = LabelAt(_curLabelIndex)) {
        _tweenIn =
            UILabelExtension::DoPosition(*in, AtY(kRestY), kRollDuration).SetEase(engine::Ease::OutCubic);
    }
    engine::ui::Label* out = LabelAt(_prevLabelIndex);
    if (out == nullptr) {
        return;
    }
    engine::Ref<IncreaseCounter> self(this);
    const int outIndex = _prevLabelIndex;
    _tweenOut = UILabelExtension::DoPosition(*out, AtY(kOutY), kRollDuration)
                    .SetEase(engine::Ease::OutCubic)
                    .OnComplete([self, outIndex] {
                        // Both are looked up again, as the counter or the label may be gone when
                        // the roll ends.
                        IncreaseCounter* counter = self.Get();
                        engine::ui::Label* label = counter != nullptr ? counter->LabelAt(outIndex) : nullptr;
                        if (label == nullptr) {
                            return;
                        }
                        label->gameObject().SetActive(false);
                        counter->_availLabels[static_cast<std::size_t>(outIndex)] = true;
                        if (counter->_prevLabelIndex == outIndex) {
                            counter->_prevLabelIndex = -1;
                        }
                    });
}

}  // namespace duskveil

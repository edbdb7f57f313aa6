/*
 * Lays out a row of dots and colours them from a total and a value, reusing dot objects through a
 * pool. A new total rebuilds the row: the shown dots go back to the pool, then one dot per step is
 * taken out and placed. A new value leaves the dots where they are and changes only their kinds.
 */
#include "game/ui/screens/InGameProgress.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"
#include "game/frame/ObjectFactory.h"

namespace duskveil {

void InGameProgress::Awake() {
    UIElement::Awake();
    InitPool();
    Initialize();
}

void InGameProgress::InitPool() {
    if (_isPoolInitialized) {
        return;
    }
    // Set before the loop, so the pool is filled once even if some dots could not be made;
    // Initialize comes here too.
    _isPoolInitialized = true;
    for (int i = 0; i < poolSize; ++i) {
        if (InGameProgressDot* dot = MakeDot()) {
            dot->gameObject().SetActive(false);
            _dotsPool.emplace_back(dot);
        }
    }
}

InGameProgressDot* InGameProgress::MakeDot() {
    return ObjectFactory::Create<InGameProgressDot>(world(), dotPrefab, &gameObject());
}

InGameProgressDot* InGameProgress::TakeDot() {
    // A pooled dot may have been destroyed meanwhile; such entries are dropped until a live one
    // turns up.
    while (!_dotsPool.empty()) {
        engine::Ref<InGameProgressDot> last = _dotsPool.back();
        _dotsPool.pop_back();
        if (InGameProgressDot* dot = last.Get()) {
            return dot;
        }
    }
    return MakeDot();
}

void InGameProgress::SetTotal(int total) {
    _total = total;
    Initialize();
}

void InGameProgress::SetValue(int value) {
    _value = value;
    UpdateVisual();
}

// With a value of 3, dots 1 and 2 are Active, 3 is Current and the rest Inactive.
InGameProgressDot::DotKind InGameProgress::KindAt(int index) const {
    // index counts from 1, as the value does.
    if (index == _value) {
        return InGameProgressDot::DotKind::Current;
    }
    return index < _value ? InGameProgressDot::DotKind::Active : InGameProgressDot::DotKind::Inactive;
}

void InGameProgress::Clear() {
    for (const auto& ref : _dots) {
        if (InGameProgressDot* dot = ref.Get()) {
            dot->gameObject().SetActive(false);
            _dotsPool.push_back(ref);
        }
    }
    _dots.clear();
}

void InGameProgress::Initialize() {
    InitPool();
    Clear();
    for (int i = 1; i <= _total; ++i) {
        InGameProgressDot* dot = TakeDot();
        if (dot == nullptr) {
            break;  // no dot template: the factory has said so
        }
        const glm::vec3 at =
            FirstDotPosition() + glm::vec3(static_cast<float>(i - 1) * DotInterval(), 0.0f, 0.0f);
        dot->transform().SetLocalPosition(at);
        dot->SetKind(KindAt(i));
        dot->gameObject().SetActive(true);
        _dots.emplace_back(dot);
    }
    if (engine::ui::Sprite* strip = background.Get()) {
        // The base width covers the first dot: with the default sizes, 4 dots give 80 + 56 * 3 =
        // 248.
        const float dots = static_cast<float>(_total > 0 ? _total - 1 : 0);
        strip->SetWidth(std::round(baseWidth + DotInterval() * dots));
    }
}

void InGameProgress::UpdateVisual() {
    int index = 1;
    for (const auto& ref : _dots) {
        if (InGameProgressDot* dot = ref.Get()) {
            dot->SetKind(KindAt(index));
        }
        // Counts past a destroyed dot too, so the later ones keep their numbers.
        ++index;
    }
}

}  // namespace duskveil

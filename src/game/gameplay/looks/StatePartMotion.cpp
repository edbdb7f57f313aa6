/*
 * Moves one part away from its rest placement by a weight read from a key curve while the
 * Animator's layer 0 is in the named state. Awake stores the rest that each LateUpdate builds on.
 */
#include "game/gameplay/looks/StatePartMotion.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"

namespace duskveil {

void StatePartMotion::Awake() {
    if (engine::GameObject* part = Part.Get()) {
        _restPosition = part->transform().localPosition();
        _restRotation = part->transform().localRotation();
    }
}

float StatePartMotion::WeightAt(float normalizedTime) const {
    // Times past 1 read the end of the curve.
    return engine::math::PiecewiseLinear(keys, std::clamp(normalizedTime, 0.0f, 1.0f));
}

void StatePartMotion::LateUpdate() {
    engine::GameObject* part = Part.Get();
    if (part == nullptr) {
        return;
    }
    const engine::Animator* animator = Animator.Get();
    // Outside the state the part returns to rest or, with holdAtEnd, keeps the last weight
    // reached, even if the state was left midway.
    float weight = holdAtEnd ? _held : 0.0f;
    if (animator != nullptr && animator->IsActiveAndEnabled() && animator->IsInState(0, stateName)) {
        weight = WeightAt(animator->GetNormalizedTime(0));
        _held = weight;
    }
    part->transform().SetLocalPosition(_restPosition + offset * weight);
    part->transform().SetLocalRotation(_restRotation * engine::math::EulerDegrees(euler * weight));
}

}  // namespace duskveil

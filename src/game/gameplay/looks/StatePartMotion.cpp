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
    if (keys.empty()) {
        return 0.0f;
    }
    const float t = std::clamp(normalizedTime, 0.0f, 1.0f);
    std::pair<float, float> previous = keys.front();
    for (const auto& key : keys) {
        if (t <= key.first) {
            const float span = key.first - previous.first;
            const float along = span > 0.0f ? (t - previous.first) / span : 1.0f;
            return previous.second + (key.second - previous.second) * along;
        }
        previous = key;
    }
    return previous.second;
}

void StatePartMotion::LateUpdate() {
    engine::GameObject* part = Part.Get();
    if (part == nullptr) {
        return;
    }
    const engine::Animator* animator = Animator.Get();
    float weight = holdAtEnd ? _held : 0.0f;
    if (animator != nullptr && animator->IsActiveAndEnabled() && animator->IsInState(0, stateName)) {
        weight = WeightAt(animator->GetNormalizedTime(0));
        _held = weight;
    }
    part->transform().SetLocalPosition(_restPosition + offset * weight);
    part->transform().SetLocalRotation(_restRotation * engine::math::EulerDegrees(euler * weight));
}

}  // namespace duskveil

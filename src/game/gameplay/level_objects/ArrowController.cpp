/*
 * Turns the arrow to each published angle with a short tween, then holds that heading in
 * LateUpdate. The subscription lasts from OnEnable to OnDisable, which also stops a running turn.
 */
#include "game/gameplay/level_objects/ArrowController.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/data/GameData.h"

namespace duskveil {

void ArrowController::Awake() {
    _startRotation = engine::math::ToEulerDegrees(transform().rotation());
}

void ArrowController::OnEnable() {
    GameData* data = GameData::IsCreated() ? GameData::Current() : nullptr;
    if (data == nullptr) {
        return;
    }
    engine::Ref<ArrowController> self(this);
    _angle = data->BattleSessionData.OnArrowAngleUpdate.Subscribe([self](float angle) {
        if (ArrowController* arrow = self.Get()) {
            arrow->OnAngleChanged(angle);
        }
    });
}

void ArrowController::OnDisable() {
    GameData* data = GameData::IsCreated() ? GameData::Current() : nullptr;
    // _angle is 0 when OnEnable found no game data, and then there is nothing to unsubscribe.
    if (data != nullptr && _angle != 0) {
        data->BattleSessionData.OnArrowAngleUpdate.Unsubscribe(_angle);
    }
    _angle = 0;
    _tween.Kill();
}

void ArrowController::OnAngleChanged(float angle) {
    // Compared with the last accepted angle, not the last published one, so a slow drift still
    // adds up. With a precision of 2 and 10 accepted, 11.5 is ignored and 13 turns the arrow.
    if (std::abs(_lastAngleUdpated - angle) < RotatePrecision) {
        return;
    }
    _lastAngleUdpated = angle;
    const float radians = glm::radians(angle);
    // Angle 0 gives +z and 90 gives +x, always level.
    const glm::vec3 direction(std::sin(radians), 0.0f, std::cos(radians));
    _heading = engine::math::LookRotation(direction);
    _turned = true;
    // The old turn has to stop first, or two tweens would drive the same rotation.
    _tween.Kill();
    _tween = engine::TweenLookAt(engine::TweenManager::Of(world()), transform(),
                                 transform().position() + direction, kTurnDuration);
}

// The arrow rides on the hero, who turns under it; between turns it keeps its own heading.
void ArrowController::LateUpdate() {
    // Left alone until the first accepted angle, and while a tween is doing the turning.
    if (_turned && !_tween.IsActive()) {
        transform().SetRotation(_heading);
    }
}

}  // namespace duskveil

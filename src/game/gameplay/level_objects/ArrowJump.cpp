/*
 * Swings the object around the local position stored in Start; until then neither Update nor
 * StopJump moves it.
 */
#include "game/gameplay/level_objects/ArrowJump.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace duskveil {

void ArrowJump::Start() {
    _basePosition = transform().localPosition();
    _started = true;
}

void ArrowJump::StartJump() {
    _isActive = true;
}

void ArrowJump::StopJump() {
    _isActive = false;
    if (_started) {
        transform().SetLocalPosition(_basePosition);
    }
}

void ArrowJump::Update() {
    if (!_isActive || !_started) {
        return;
    }
    // Runs on the game clock, not from StartJump; the defaults give offsets between -0.09 and
    // 0.09.
    const auto bob = static_cast<float>(std::cos(speed * world().time().time)) * amplitude;
    transform().SetLocalPosition(_basePosition + glm::vec3(0.0f, bob, 0.0f));
}

}  // namespace duskveil

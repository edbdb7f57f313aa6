#include "game/ui/toolkit/RotateAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace duskveil {

void RotateAnimation::Awake() {
    _t = &transform();
    // A random phase, so that shines side by side do not swing in step.
    _time = world().random().Range(0.0f, kMaxStartTime);
    SetIsPlaying(playOnAwake);
}

void RotateAnimation::SetIsPlaying(bool playing) {
    _isPlaying = playing;
    if (!playing) {
        transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void RotateAnimation::Update() {
    if (!_isPlaying) {
        return;
    }
    // The swing's clock runs on the physics step, not the frame time, as the
    // screens were tuned with it.
    _time += world().time().fixedDeltaTime;
    glm::vec3 euler = _t->localEulerAngles();
    euler.z += offset + std::cos(_time * speed) * amplitude;
    _t->SetLocalEulerAngles(euler);
}

}  // namespace duskveil

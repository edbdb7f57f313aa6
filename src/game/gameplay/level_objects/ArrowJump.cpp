#include "game/gameplay/level_objects/ArrowJump.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace duskveil {

// The bob is about the object's rest place in its parent: the arrow rides on the hero, and a
// rest place kept in world space would leave it hanging where the level began.
void ArrowJump::Start() {
    _basePosition = transform().localPosition();
}

void ArrowJump::Update() {
    if (!_isActive) {
        return;
    }
    const float t = static_cast<float>(world().time().time);
    transform().SetLocalPosition(_basePosition + glm::vec3(0.0f, std::cos(speed * t) * amplitude, 0.0f));
}

}  // namespace duskveil

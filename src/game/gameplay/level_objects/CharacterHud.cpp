/*
 * Moves a UI element towards the screen place of a world object, a fraction of the way per physics
 * step, and destroys its own object once the followed one is gone.
 */
#include "game/gameplay/level_objects/CharacterHud.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"

namespace duskveil {

void CharacterHud::Start() {
    _canvasRect = gameObject().GetComponent<engine::ui::Widget>();
    _camera = engine::Camera::FindMain(world());
}

glm::vec2 CharacterHud::TargetPosition() const {
    const engine::GameObject* followed = WorldObject.Get();
    const engine::ui::Widget* canvas = _canvasRect.Get();
    const engine::Camera* camera = _camera.Get();
    // The height is tested because it divides the width below; without a usable view the plain
    // offset is the target.
    if (followed == nullptr || canvas == nullptr || camera == nullptr || canvas->height() <= 0.0f) {
        return offsetVector;
    }
    const glm::vec2 size = canvas->size();
    const glm::vec3 p =
        camera->WorldToViewportPoint(followed->transform().position() + worldPositionOffset, size.x / size.y);
    // Viewport 0 to 1 becomes units from the centre: on a 1920 by 1080 canvas the point (0.75,
    // 0.5) gives (480, 0), and the default offset makes it (480, 310).
    return glm::vec2(p.x * size.x - size.x / 2.0f, p.y * size.y - size.y / 2.0f) + offsetVector;
}

void CharacterHud::FixedUpdate() {
    if (WorldObject.Get() == nullptr) {
        world().Destroy(gameObject());
        return;
    }
    engine::ui::Widget* element = UI_Element.Get();
    if (element == nullptr) {
        return;
    }
    // A step of 0.01 covers half the distance and 0.02 all of it; the cap keeps longer steps from
    // overshooting.
    const float t = std::min(1.0f, world().time().fixedDeltaTime * 50.0f);
    const glm::vec3 now = element->transform().localPosition();
    const glm::vec2 target = TargetPosition();
    element->transform().SetLocalPosition(
        {now.x + (target.x - now.x) * t, now.y + (target.y - now.y) * t, now.z});
}

}  // namespace duskveil

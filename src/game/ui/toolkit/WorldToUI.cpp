#include "game/ui/toolkit/WorldToUI.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"

namespace duskveil {

// The screen in UI units is as tall as the root's active height and as wide as the aspect
// gives, the same size the resize handler reports.
glm::vec3 WorldToUIPoint(const engine::Camera& camera, const engine::ui::UIRoot& root, const glm::vec3& world) {
    const glm::ivec2 pixels = root.screenSize();
    if (pixels.x <= 0 || pixels.y <= 0) {
        return glm::vec3(0.0f);
    }
    const float w = static_cast<float>(pixels.x);
    const float h = static_cast<float>(pixels.y);
    const glm::vec3 viewport = camera.WorldToViewportPoint(world, w / h);
    const float a = root.activeHeight();
    const float width = std::ceil(a / h * w);
    const float height = std::ceil(a / h * h);
    return {viewport.x * width - width / 2.0f, viewport.y * height - height / 2.0f, 0.0f};
}

}  // namespace duskveil

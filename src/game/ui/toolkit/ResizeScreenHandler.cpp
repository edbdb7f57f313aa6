/*
 * Watches the UI root's pixel size and safe insets and turns them into UI units. Awake finds the
 * root and sets the reference size; LateUpdate compares the present pixels with the last ones seen
 * and, on a change, recomputes the stored values before raising EventResized, so listeners can
 * read them back.
 */
#include "game/ui/toolkit/ResizeScreenHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIRoot.h"
#include "game/frame/A.h"

namespace duskveil {

namespace {

bool SameInsets(const engine::SafeAreaInsets& a, const engine::SafeAreaInsets& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

void ResizeScreenHandler::Awake() {
    engine::GameObject* rootObject = world().FindIncludingInactive(uiRootName);
    engine::ui::UIRoot* root =
        rootObject != nullptr ? rootObject->GetComponent<engine::ui::UIRoot>() : nullptr;
    A::Assert(root == nullptr, "Can't find `" + uiRootName + "` on the scene!");
    _uiRoot = root;
    // No real screen measures -1, so the first LateUpdate with a root counts as a change and
    // raises the event.
    _prevWidth = -1;
    _prevHeight = -1;
    _width = static_cast<float>(defaultScreenWidth);
    _height = static_cast<float>(defaultScreenHeight);
    _scale = 1.0f;
}

engine::SubscriptionId ResizeScreenHandler::OnResize(std::function<void(glm::vec2, float)> aCallback) {
    return EventResized.Subscribe(std::move(aCallback));
}

void ResizeScreenHandler::LateUpdate() {
    const engine::ui::UIRoot* root = _uiRoot.Get();
    if (root == nullptr) {
        return;
    }
    const glm::ivec2 pixels = root->screenSize();
    const engine::SafeAreaInsets& safe = root->safeInsets();
    if (pixels.x == _prevWidth && pixels.y == _prevHeight && SameInsets(safe, _prevSafePixels)) {
        return;
    }
    // The max avoids dividing by a zero height. With an active height of 1792, a 414 by 896 pixel
    // screen gives 2 units per pixel, so 828 by 1792 units.
    const float unitsPerPixel = root->activeHeight() / static_cast<float>(std::max(pixels.y, 1));
    _width = std::ceil(unitsPerPixel * static_cast<float>(pixels.x));
    _height = std::ceil(unitsPerPixel * static_cast<float>(pixels.y));
    _scale = _width / static_cast<float>(defaultScreenWidth);
    _safeInsets = {safe.left * unitsPerPixel, safe.top * unitsPerPixel, safe.right * unitsPerPixel,
                   safe.bottom * unitsPerPixel};
    _prevWidth = pixels.x;
    _prevHeight = pixels.y;
    _prevSafePixels = safe;
    EventResized.Raise({_width, _height}, _scale);
}

engine::ui::UIRect ResizeScreenHandler::SafeRect() const {
    const glm::vec2 half(_width * 0.5f, _height * 0.5f);
    const glm::vec2 min(-half.x + _safeInsets.left, -half.y + _safeInsets.bottom);
    const glm::vec2 max(half.x - _safeInsets.right, half.y - _safeInsets.top);
    // Insets wider than the screen would put max below min; the clamp gives an empty rectangle
    // instead.
    return {min, glm::max(min, max)};
}

}  // namespace duskveil

#include "game/ui/toolkit/ResizeScreenHandler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIRoot.h"
#include "game/frame/A.h"

namespace duskveil {

void ResizeScreenHandler::Awake() {
    engine::GameObject* rootObject = world().FindIncludingInactive(uiRootName);
    engine::ui::UIRoot* root =
        rootObject != nullptr ? rootObject->GetComponent<engine::ui::UIRoot>() : nullptr;
    A::Assert(root == nullptr, "Can't find `" + uiRootName + "` on the scene!");
    _uiRoot = root;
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
    if (pixels.x == _prevWidth && pixels.y == _prevHeight) {
        return;
    }
    const float unitsPerPixel = root->activeHeight() / static_cast<float>(pixels.y);
    _width = std::ceil(unitsPerPixel * static_cast<float>(pixels.x));
    _height = std::ceil(unitsPerPixel * static_cast<float>(pixels.y));
    _scale = _width / static_cast<float>(defaultScreenWidth);
    EventResized.Raise({_width, _height}, _scale);
    _prevWidth = pixels.x;
    _prevHeight = pixels.y;
}

}  // namespace duskveil

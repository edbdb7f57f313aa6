#pragma once

// Taps for the screenshot tools: a scripted finger on the game's screen, as a player's would be.

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpace.h"
#include "engine/ui/Widget.h"

namespace tools {

// A finger down and up at a point of the screen, in platform pixels (top-left origin).
inline void TapAt(engine::World& world, glm::vec2 platform) {
    auto* input = world.GetService<engine::TouchInput>();
    input->PointerDown(5, platform);
    input->PointerUp(5, platform);
}

// A tap on the middle of the named object as it is drawn; false while it is not on screen or is
// fainter than minAlpha (still fading in).
inline bool TapNamed(engine::World& world, std::string_view name, float minAlpha = 0.99f) {
    engine::GameObject* object = world.Find(name);
    auto* widget = object != nullptr && object->activeInHierarchy()
                       ? object->GetComponent<engine::ui::Widget>()
                       : nullptr;
    engine::ui::UIRoot* root = widget != nullptr ? engine::ui::space::FindRoot(*object) : nullptr;
    if (root == nullptr || widget->finalAlpha() < minAlpha) {
        return false;
    }
    const engine::ui::UIRect rect =
        engine::ui::space::ConvertRect(object->transform(), widget->localRect(), &root->transform());
    const glm::vec2 pixel = root->UnitsToPixel(rect.center());
    TapAt(world, {pixel.x, static_cast<float>(root->screenSize().y) - pixel.y});
    return true;
}

}  // namespace tools

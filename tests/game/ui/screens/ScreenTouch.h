#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpace.h"
#include "engine/ui/Widget.h"

namespace duskveil::testing {

// The centre of the named widget in platform pixels (top-left origin), as a finger would touch
// it. The widget must be on screen: asking for anything else is a test error.
inline ::testing::AssertionResult WidgetCentre(engine::World& world, std::string_view name, glm::vec2* out) {
    engine::GameObject* object = world.Find(name);
    if (object == nullptr || !object->activeInHierarchy()) {
        return ::testing::AssertionFailure() << name << " is not on screen";
    }
    const auto* widget = object->GetComponent<engine::ui::Widget>();
    engine::ui::UIRoot* root = engine::ui::space::FindRoot(*object);
    const engine::ui::UIRect rect =
        engine::ui::space::ConvertRect(object->transform(), widget->localRect(), &root->transform());
    const glm::vec2 pixel = root->UnitsToPixel(rect.center());
    *out = {pixel.x, static_cast<float>(root->screenSize().y) - pixel.y};
    return ::testing::AssertionSuccess();
}

// A finger down and up on the named widget.
inline ::testing::AssertionResult TapWidget(engine::World& world, std::string_view name, int finger = 3) {
    glm::vec2 at;
    ::testing::AssertionResult shown = WidgetCentre(world, name, &at);
    if (shown) {
        auto* input = world.GetService<engine::TouchInput>();
        input->PointerDown(finger, at);
        input->PointerUp(finger, at);
    }
    return shown;
}

}  // namespace duskveil::testing

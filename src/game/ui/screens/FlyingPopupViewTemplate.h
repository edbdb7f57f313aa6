#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace duskveil {

class ToolkitBuilder;

// The toast's template: a dark rounded strip with one line of text, a little below the middle
// of the screen, drawn over every screen.
struct FlyingPopupViewTemplate {
    static constexpr std::string_view ViewPath = "UI/FlyingPopupView/FlyingPopupView";
    static constexpr int kDepth = 60;

    static void Register(engine::World& world, const ToolkitBuilder& builder);
};

}  // namespace duskveil

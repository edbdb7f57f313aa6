#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace duskveil {

class ToolkitBuilder;

// The fail screen's template at the reference size 828 x 1792: the level dimmed in red; up top
// a skull, the title and the level; at the bottom the skip-for-a-video button and the button
// that plays the level again.
struct FailViewTemplate {
    static constexpr std::string_view ViewPath = "UI/FailView/FailView";
    // The bot finds the buttons by these names.
    static constexpr std::string_view SkipLevelButtonName = "FailSkipLevelButton";
    static constexpr std::string_view NoThanksButtonName = "FailNoThanksButton";

    static void Register(engine::World& world, const ToolkitBuilder& builder);
};

}  // namespace duskveil

#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace duskveil {

class ToolkitBuilder;

// The free-hostage offer's template at the reference size 828 x 1792: the level dimmed behind
// (the cage and its hostage still show through); up top a key crossed out and the title; at
// the bottom the button that frees the hostage for a video and the one that leaves him.
struct FreeHostageViewTemplate {
    static constexpr std::string_view ViewPath = "UI/FreeHostageView/FreeHostageView";
    // The bot and the tests find the buttons by these names.
    static constexpr std::string_view FreeButtonName = "HostageFreeButton";
    static constexpr std::string_view ContinueButtonName = "HostageLeaveButton";

    static void Register(engine::World& world, const ToolkitBuilder& builder);
};

}  // namespace duskveil

#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace duskveil {

class ToolkitBuilder;

// The lobby's template at the reference size 828 x 1792: the options button at the top right
// (where the HUD's restart button sits in play), the shop button on the left panel with its
// badge, and the hint hand over the lower floor.
struct LobbyViewTemplate {
    static constexpr std::string_view ViewPath = "UI/LobbyView/LobbyView";
    static constexpr std::string_view OptionsButtonName = "OptionsButton";
    static constexpr std::string_view ShopButtonName = "ShopButton";

    static void Register(engine::World& world, const ToolkitBuilder& builder);
};

}  // namespace duskveil

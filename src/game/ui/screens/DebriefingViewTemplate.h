#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace duskveil {

class ToolkitBuilder;

// The debriefing's template, drawn from the game's sprite atlas at the reference size
// 828 x 1792: a dimmed level behind; up top the title, the level and the reward with its coin
// (leaving the corner of the coin and key bars free); at the bottom the falling multiplier on
// its badge, the claim button with its video icon and the no-thanks button under it.
struct DebriefingViewTemplate {
    static constexpr std::string_view ViewPath = "UI/DebriefingView/DebriefingView";
    // The bot finds the buttons by these names.
    static constexpr std::string_view ClaimButtonName = "DebriefingClaimButton";
    static constexpr std::string_view NoThanksButtonName = "DebriefingNoThanksButton";

    static void Register(engine::World& world, const ToolkitBuilder& builder);
};

}  // namespace duskveil

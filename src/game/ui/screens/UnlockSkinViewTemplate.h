#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace duskveil {

class ToolkitBuilder;

// The skin screen's template at the reference size 828 x 1792, over the dimmed level: up top the
// title, the finished and the next world, the skin's big picture on its rays with its name, the
// stars of the hostages saved and their caption; at the bottom the claim button with its video
// icon and the no-thanks button.
struct UnlockSkinViewTemplate {
    static constexpr std::string_view ViewPath = "UI/UnlockSkinView/UnlockSkinView";
    // Scripted players find the buttons by these names.
    static constexpr std::string_view ClaimButtonName = "UnlockSkinClaimButton";
    static constexpr std::string_view NoThanksButtonName = "UnlockSkinNoThanksButton";
    static constexpr int kStars = 3;

    static void Register(engine::World& world, const ToolkitBuilder& builder);
};

}  // namespace duskveil

#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace duskveil {

class ToolkitBuilder;

// The unlock screen's template at the reference size 828 x 1792: the level dimmed; up top the
// title; in the middle the item's picture over its grey twin with the line on the fill's edge,
// turning rays behind a full bar and the percentage under it; at the bottom the claim buttons,
// the one-more-point offer with what a point is worth, and continue.
struct UnlockWeaponViewTemplate {
    static constexpr std::string_view ViewPath = "UI/UnlockWeaponView/UnlockWeaponView";
    // The bot and the tests find the buttons by these names.
    static constexpr std::string_view ClaimButtonName = "UnlockClaimButton";
    static constexpr std::string_view FreeClaimButtonName = "UnlockFreeClaimButton";
    static constexpr std::string_view AddButtonName = "UnlockAddButton";
    static constexpr std::string_view ContinueButtonName = "UnlockContinueButton";

    static void Register(engine::World& world, const ToolkitBuilder& builder);
};

}  // namespace duskveil

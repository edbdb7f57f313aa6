#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace duskveil {

class ToolkitBuilder;

// The shop's templates, drawn from the game's sprite atlas at the reference size 828 x 1792: the
// view (the title and the back button up top, the preview window between the bars, the panel at
// the bottom with the tabs, the rarity header, the pager with its scroll buttons and dots, and
// the buy and unlock buttons), a page of the pager, an item of a page and a page dot.
struct ShopViewTemplate {
    static constexpr std::string_view ViewPath = "UI/ShopView/ShopView";
    static constexpr std::string_view PagePath = "UI/ShopView/ShopPage";
    static constexpr std::string_view ItemPath = "UI/ShopView/ShopItem";
    static constexpr std::string_view DotPath = "UI/ShopView/PageDot";
    // Scripted players (the bot, the tests) find the buttons by these names; an item is
    // "ShopItem_<index>".
    static constexpr std::string_view BackButtonName = "ShopBackButton";
    static constexpr std::string_view SkinsTabName = "ShopSkinsTab";
    static constexpr std::string_view WeaponsTabName = "ShopWeaponsTab";
    static constexpr std::string_view BuyButtonName = "ShopBuyButton";
    static constexpr std::string_view UnlockButtonName = "ShopUnlockButton";
    static constexpr std::string_view ScrollLeftName = "ShopScrollLeft";
    static constexpr std::string_view ScrollRightName = "ShopScrollRight";
    static constexpr std::string_view LockPanelName = "ShopLockPanel";

    static void Register(engine::World& world, const ToolkitBuilder& builder);
};

}  // namespace duskveil

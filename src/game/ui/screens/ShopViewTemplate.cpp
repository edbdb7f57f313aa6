/*
 * Builds the shop's widget trees in code and registers them as templates under the paths in
 * ShopViewTemplate. BuildView starts from the screen root with its two bars, then BuildTop,
 * BuildHeader, BuildPager and BuildOffers add the children and store pointers to them in the
 * ShopView fields, so the view needs no lookups by name. Pages, items and dots are separate
 * templates: the list, page and pagination components hold their paths as strings. Texts and
 * pictures that depend on the player's state start out empty or neutral here.
 */
#include "game/ui/screens/ShopViewTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/ui/screens/LockView.h"
#include "game/ui/screens/Pagination.h"
#include "game/ui/screens/ScreenTemplateParts.h"
#include "game/ui/screens/ShopScrollListItem.h"
#include "game/ui/screens/ShopScrollListPage.h"
#include "game/ui/screens/ShopScrollListView.h"
#include "game/ui/screens/ShopView.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/LocalizationHelper.h"
#include "game/ui/toolkit/ToolkitTemplates.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {

namespace {

constexpr float kTopHeight = 240.0f;
// Positions in the bottom bar are measured from its centre, so its top edge is at 900 / 2 = 450.
// Going down, the tabs span 435 to 335, the rarity header 320 to 244 and the offer buttons -252 to
// -392; changing one height means checking its neighbours.
constexpr float kBottomHeight = 900.0f;
constexpr float kCornerInset = 44.0f;
constexpr glm::vec2 kBackSize{128.0f, 128.0f};
constexpr glm::vec2 kTabSize{300.0f, 100.0f};
constexpr float kTabsY = 385.0f;
constexpr float kRarityY = 282.0f;
constexpr glm::vec2 kRaritySize{420.0f, 76.0f};
constexpr float kPagerY = 40.0f;
// Slightly larger than a page, leaving 10 units free at each side and 5 above and below before the
// clip cuts in.
constexpr glm::vec2 kPagerSize{620.0f, 410.0f};
// Has to match the grid set in BuildPage: 3 columns x 200 = 600 wide and 2 rows x 200 = 400 high.
constexpr glm::vec2 kPageSize{600.0f, 400.0f};
constexpr float kCell = 200.0f;
// Wider than the pager, so a neighbouring page is fully hidden at rest: its near edge lies at 660
// - 300 = 360, while the clip ends at 620 / 2 = 310.
constexpr float kPageInterval = 660.0f;
// Leaves a gap of 200 - 184 = 16 units between neighbouring cells.
constexpr glm::vec2 kItemSize{184.0f, 184.0f};
constexpr glm::vec2 kScrollSize{90.0f, 130.0f};
// Keeps the scroll buttons outside the pager yet on the screen: each covers 362 - 45 = 317 to 362
// + 45 = 407, between the clip edge at 310 and the half width of 414.
constexpr float kScrollX = 362.0f;
constexpr float kDotsY = -196.0f;
constexpr float kOfferY = -322.0f;
constexpr glm::vec2 kOfferSize{540.0f, 140.0f};
// Above the bar's top edge at 450: the label is 80 high, so it spans 452 to 532 and sits over the
// preview window instead of the panel.
constexpr float kSkinNameY = 492.0f;

const glm::vec4 kPanel{0.10f, 0.10f, 0.16f, 0.97f};
const glm::vec4 kTitle{1.0f, 0.80f, 0.22f, 1.0f};
const glm::vec4 kCaption{0.90f, 0.91f, 0.96f, 1.0f};
const glm::vec4 kTab{0.30f, 0.33f, 0.46f, 1.0f};
const glm::vec4 kBuyFace{1.0f, 0.72f, 0.16f, 1.0f};
const glm::vec4 kUnlockFace{0.27f, 0.78f, 0.40f, 1.0f};
const glm::vec4 kInk{0.14f, 0.12f, 0.10f, 1.0f};
const glm::vec4 kCellOwned{0.91f, 0.93f, 0.98f, 1.0f};
const glm::vec4 kSelect{1.0f, 0.80f, 0.22f, 1.0f};
const glm::vec4 kLockTint{0.82f, 0.85f, 0.92f, 1.0f};
const glm::vec4 kLockPanel{0.07f, 0.07f, 0.11f, 0.94f};
const glm::vec4 kGlow{1.0f, 0.9f, 0.55f, 1.0f};

void BuildTop(engine::GameObject& root, const ToolkitBuilder& b, ShopView& view) {
    engine::GameObject& top = view.top->gameObject();
    engine::ui::Label& title = b.LocalizedLabel(top, "Title", "Shop", 84, {440.0f, 110.0f});
    Place(title, {0.0f, 10.0f});
    title.SetColor(kTitle);

    // The button is centred on the pin, so half its width is added to the inset: -44 - 64 = -108
    // puts its outer edge 44 units in from the side.
    engine::ui::Widget& pin = b.Pin(*view.top, "BackHolder", 1.0f, {-kCornerInset - kBackSize.x / 2, 10.0f});
    UIButtonTrigger& back = b.Button(pin.gameObject(), std::string(ShopViewTemplate::BackButtonName), kBackSize);
    back.Widget()->SetColor(kCaption);
    engine::ui::Sprite& arrow = b.Sprite(back.gameObject(), "Icon", GameSprites::Arrow, {76.0f, 76.0f});
    // The one arrow sprite serves both directions; a half turn gives the same heading as the left
    // scroll button in BuildPager.
    arrow.transform().SetLocalRotation(engine::math::EulerDegrees(0.0f, 0.0f, 180.0f));
    arrow.SetColor(kInk);
    view.btnBack = &back;

    // A child of the root and not of the top bar, so moving a bar does not drag the window along.
    // No size is set here.
    engine::GameObject& window = Child(root, "HeroWindow");
    view.heroWindow = &window.AddComponent<engine::ui::Widget>();
}

// Builds one tab inside a holder that carries the x position. The button itself rests at the
// holder's origin, so it can be shifted up or down by its own local position without knowing which
// of the two slots it is in.
UIButtonTrigger& Tab(engine::GameObject& tabs, const ToolkitBuilder& b, std::string_view name, float x,
                     std::string key) {
    engine::GameObject& holder = Child(tabs, std::string(name) + "Holder", {x, 0.0f});
    UIButtonTrigger& tab = b.Button(holder, std::string(name), kTabSize);
    tab.Widget()->SetColor(kTab);
    LocalizationHelper::Localize(StyleButtonLabel(tab, 46, kCaption, false), std::move(key));
    return tab;
}

void BuildHeader(engine::GameObject& bottom, const ToolkitBuilder& b, ShopView& view) {
    // Oversized on purpose: 40 extra units of width overhang 20 at each side, and 60 extra of
    // height with the -30 shift keep the top edge at 480 - 30 = 450 while the lower edge reaches
    // -510, past the bar's end at -450.
    engine::ui::Sprite& panel = b.Sprite(bottom, "Panel", GameSprites::Panel, {ToolkitBuilder::kReferenceSize.x + 40.0f, kBottomHeight + 60.0f});
    panel.SetType(engine::ui::SpriteType::Sliced);
    panel.SetColor(kPanel);
    Place(panel, {0.0f, -30.0f});
    // The page's rarity colours the top of the panel.
    engine::ui::Sprite& tint = b.Sprite(bottom, "RarityTint", GameSprites::Gradient, {ToolkitBuilder::kReferenceSize.x, 360.0f});
    // Half the bar's height less half the gradient's 360 lines up the top edges: 450 - 180 = 270,
    // and 270 + 180 = 450.
    Place(tint, {0.0f, kBottomHeight / 2 - 180.0f});
    tint.SetColor({1.0f, 1.0f, 1.0f, 0.32f});
    view.sprBackground = &tint;

    engine::ui::Label& skinName = b.Label(bottom, "SkinName", "", 54, {620.0f, 80.0f});
    Place(skinName, {0.0f, kSkinNameY});
    skinName.SetColor(kCaption);
    view.lblSkinName = &skinName;

    engine::GameObject& tabs = Child(bottom, "Tabs", {0.0f, kTabsY});
    // Centres at -165 and 165 with tabs 300 wide leave a gap of 30 between them.
    view.btnSkins = &Tab(tabs, b, ShopViewTemplate::SkinsTabName, -165.0f, "Skins");
    view.btnWeapons = &Tab(tabs, b, ShopViewTemplate::WeaponsTabName, 165.0f, "Weapons");

    engine::ui::Sprite& rarityBack = b.Sprite(bottom, "RarityBackground", GameSprites::Panel, kRaritySize);
    rarityBack.SetType(engine::ui::SpriteType::Sliced);
    Place(rarityBack, {0.0f, kRarityY});
    view.sprRarityBackground = &rarityBack;
    engine::ui::Label& rarity = b.Label(bottom, "Rarity", "", 50, kRaritySize);
    Place(rarity, {0.0f, kRarityY});
    rarity.SetColor(kInk);
    view.lblRarity = &rarity;
    // The order matters, because the entries are indexed by page: 0 is Basic, 1 Rare, 2 Legendary.
    // All three share one background sprite, so the colour and the text key are what tell them
    // apart.
    view.rarity = {
        {{0.36f, 0.68f, 0.89f, 1.0f}, std::string(GameSprites::Panel), "Basic"},
        {{0.65f, 0.41f, 0.85f, 1.0f}, std::string(GameSprites::Panel), "Rare"},
        {{0.96f, 0.69f, 0.25f, 1.0f}, std::string(GameSprites::Panel), "Legendary"},
    };
}

// Builds the lock panel as a sibling of the Pages object, so it is not part of the content that
// scrolls, though still inside the pager's clip. Icon and text hang off the panel sprite and
// therefore follow it when it moves.
void BuildLock(engine::GameObject& pager, engine::ui::Widget& pagerWidget, const ToolkitBuilder& b,
               ShopView& view) {
    engine::GameObject& lockRoot = Child(pager, std::string(ShopViewTemplate::LockPanelName));
    auto& lockWidget = lockRoot.AddComponent<engine::ui::Widget>();
    lockWidget.SetSize(kPagerSize);
    auto& lock = lockRoot.AddComponent<LockView>();
    lock.parent = &pagerWidget;
    engine::ui::Sprite& panel = b.Sprite(lockRoot, "Panel", GameSprites::Panel, kPageSize);
    panel.SetType(engine::ui::SpriteType::Sliced);
    panel.SetColor(kLockPanel);
    // Lets the touches through to the cells below: they are all locked, so a tap does nothing,
    // and the page can still be swiped away.
    panel.SetTouchable(false);
    lock.bottom = &panel;
    engine::ui::Sprite& icon = b.Sprite(panel.gameObject(), "Lock", GameSprites::Lock, {150.0f, 150.0f});
    Place(icon, {0.0f, 60.0f});
    icon.SetColor(kLockTint);
    engine::ui::Label& text = b.Label(panel.gameObject(), "Description", "", 50, {560.0f, 90.0f});
    Place(text, {0.0f, -90.0f});
    text.SetColor(kCaption);
    lock.lblDescription = &text;
    // Starts switched off, so a page shows its items until the view asks for the lock.
    lockRoot.SetActive(false);
    view.lockView = &lock;
}

void BuildPager(engine::GameObject& bottom, const ToolkitBuilder& b, ShopView& view) {
    engine::GameObject& pager = Child(bottom, "Pager", {0.0f, kPagerY});
    // Cuts off whatever lies outside the pager, which is what hides the neighbouring pages. This
    // same panel is handed to BuildLock as the lock's parent widget.
    auto& clip = pager.AddComponent<engine::ui::Panel>();
    clip.SetSize(kPagerSize);
    clip.SetClipping(true);
    engine::GameObject& pages = Child(pager, "Pages");
    auto& list = pager.AddComponent<ShopScrollListView>();
    list.pagePrefab = std::string(ShopViewTemplate::PagePath);
    list.pageRoot = &pages;
    list.interval = kPageInterval;
    view.scrollList = &list;
    BuildLock(pager, clip, b, view);

    // Spelling out std::pair for the first element fixes the list's type, which lets the second
    // use plain braces. The side is -1 or 1 and gives the x position, the arrow's rotation and the
    // view field to fill; for -1 that is x = -362, a half turn and btnScrollLeft.
    for (const auto& [name, side] : {std::pair{ShopViewTemplate::ScrollLeftName, -1.0f}, {ShopViewTemplate::ScrollRightName, 1.0f}}) {
        // Parented to the bottom bar because the pager's clip would cut the button away.
        UIButtonTrigger& scroll = b.Button(bottom, std::string(name), kScrollSize);
        Place(scroll, {side * kScrollX, kPagerY});
        scroll.Widget()->SetColor(kTab);
        engine::ui::Sprite& arrow = b.Sprite(scroll.gameObject(), "Icon", GameSprites::Arrow, {60.0f, 60.0f});
        arrow.transform().SetLocalRotation(engine::math::EulerDegrees(0.0f, 0.0f, side < 0 ? 180.0f : 0.0f));
        arrow.SetColor(kCaption);
        (side < 0 ? view.btnScrollLeft : view.btnScrollRight) = &scroll;
    }

    engine::GameObject& dots = Child(bottom, "Pagination", {0.0f, kDotsY});
    dots.AddComponent<engine::ui::Widget>();
    auto& pagination = dots.AddComponent<Pagination>();
    pagination.pagePrefab = std::string(ShopViewTemplate::DotPath);
    // Dots are 22 wide, so a step of 36 leaves 14 between them.
    pagination.interval = 36.0f;
    view.pagination = &pagination;
}

void BuildOffers(engine::GameObject& bottom, const ToolkitBuilder& b, ShopView& view) {
    // Buy and unlock take the same place and size, so they are alternatives: showing both at once
    // would stack them.
    UIButtonTrigger& buy = b.Button(bottom, std::string(ShopViewTemplate::BuyButtonName), kOfferSize);
    Place(buy, {0.0f, kOfferY});
    buy.Widget()->SetColor(kBuyFace);
    engine::ui::Label& caption = StyleButtonLabel(buy, 42, kInk, false);
    caption.SetSize({kOfferSize.x - 40.0f, 60.0f});
    Place(caption, {0.0f, 28.0f});
    LocalizationHelper::Localize(caption, "BuyRandom");
    engine::ui::Sprite& coin = b.Sprite(buy.gameObject(), "Coin", GameSprites::Coin, {52.0f, 52.0f});
    Place(coin, {-70.0f, -30.0f});
    engine::ui::Label& price = b.Label(buy.gameObject(), "Price", "", 50, {220.0f, 64.0f});
    Place(price, {40.0f, -30.0f});
    price.SetColor(kInk);
    view.lblBuyPrice = &price;
    view.btnBuyRandom = &buy;

    UIButtonTrigger& unlock = b.VideoButton(bottom, std::string(ShopViewTemplate::UnlockButtonName), kOfferSize);
    Place(unlock, {0.0f, kOfferY});
    unlock.Widget()->SetColor(kUnlockFace);
    LocalizationHelper::Localize(StyleButtonLabel(unlock, 46, kWhite, true), "UnlockRandom");
    // A video unlock's price in coins: the tabs here never show it.
    engine::ui::Sprite& priceBack = b.Sprite(unlock.gameObject(), "PriceBackground", GameSprites::Panel, {150.0f, 50.0f});
    priceBack.SetType(engine::ui::SpriteType::Sliced);
    Place(priceBack, {180.0f, -46.0f});
    engine::ui::Sprite& priceCoin = b.Sprite(unlock.gameObject(), "PriceCoin", GameSprites::Coin, {40.0f, 40.0f});
    Place(priceCoin, {130.0f, -46.0f});
    engine::ui::Label& adPrice = b.Label(unlock.gameObject(), "PriceAd", "", 36, {110.0f, 50.0f});
    Place(adPrice, {200.0f, -46.0f});
    view.sprPriceBg1 = &priceBack;
    view.sprPriceBg2 = &priceCoin;
    view.lblPriceAd = &adPrice;
    view.btnUnlockRandom = &unlock;
}

void BuildView(engine::GameObject& root, const ToolkitBuilder& b) {
    // Has to come first, since the builders below dereference the view's top and bottom bars.
    ShopView& view = b.ScreenRoot<ShopView>(root, kTopHeight, kBottomHeight);
    BuildTop(root, b, view);
    engine::GameObject& bottom = view.bottom->gameObject();
    BuildHeader(bottom, b, view);
    BuildPager(bottom, b, view);
    BuildOffers(bottom, b, view);
}

// ---- the pager's parts ---------------------------------------------------------------------------

void BuildPage(engine::GameObject& root) {
    // The page holds no cells itself, only the item path and the grid to lay them out in.
    root.AddComponent<engine::ui::Widget>().SetSize(kPageSize);
    auto& page = root.AddComponent<ShopScrollListPage>();
    page.itemPrefab = std::string(ShopViewTemplate::ItemPath);
    page.interval = kCell;
    page.cols = 3;
    page.rows = 2;
}

// Builds one cell. The background is the root's own sprite and the part made touchable here; the
// item keeps the names of both its open and locked pictures so that it can swap them.
void BuildItem(engine::GameObject& root, const ToolkitBuilder& b) {
    engine::ui::Sprite& background = b.FillSprite(root, GameSprites::ShopCell, kItemSize);
    background.SetType(engine::ui::SpriteType::Sliced);
    background.SetColor(kCellOwned);
    background.SetTouchable(true);
    auto& item = root.AddComponent<ShopScrollListItem>();
    item.defaultBackgroundName = std::string(GameSprites::ShopCell);
    item.lockedBackgroundName = std::string(GameSprites::ShopCellLocked);
    item.background = &background;
    // At 280 units the glow reaches 40 past each side of a 200 cell, over its neighbours, and it
    // stays inactive until the unlock effect needs it.
    engine::ui::Sprite& glow = b.Sprite(root, "UnlockFlash", GameSprites::Glow, {280.0f, 280.0f});
    glow.SetColor(kGlow);
    glow.gameObject().SetActive(false);
    item.unlockEffectRef = &glow;
    item.icon = &b.Sprite(root, "Icon", GameSprites::White, {160.0f, 160.0f});
    engine::ui::Sprite& lock = b.Sprite(root, "Lock", GameSprites::Lock, {64.0f, 64.0f});
    lock.SetColor(kLockTint);
    item.lockIcon = &lock;
    // Larger than the 184 background by 8 on each side, so the frame fills the whole 200 cell and
    // meets the frame area of the next one.
    engine::ui::Sprite& frame = b.Sprite(root, "Selection", GameSprites::SelectFrame, {200.0f, 200.0f});
    frame.SetType(engine::ui::SpriteType::Sliced);
    frame.SetColor(kSelect);
    item.selection = &frame;
    engine::ui::Sprite& tick = b.Sprite(root, "Mark", GameSprites::Check, {56.0f, 56.0f});
    // Tucks the tick into the corner: 64 + 28 = 92 is exactly half of the 184 background.
    Place(tick, {64.0f, 64.0f});
    item.mark = &tick;
}

void BuildDot(engine::GameObject& root, const ToolkitBuilder& b) {
    b.FillSprite(root, GameSprites::RadialFill, {22.0f, 22.0f});
}

}  // namespace

// The builder is captured by value because the callbacks run later, when the caller's reference
// may be gone. Pages need no builder, so that callback captures nothing.
void ShopViewTemplate::Register(engine::World& world, const ToolkitBuilder& builder) {
    engine::Resources& resources = world.resources();
    resources.Register(std::string(ViewPath), [builder](engine::GameObject& root) { BuildView(root, builder); });
    resources.Register(std::string(PagePath), [](engine::GameObject& root) { BuildPage(root); });
    resources.Register(std::string(ItemPath), [builder](engine::GameObject& root) { BuildItem(root, builder); });
    resources.Register(std::string(DotPath), [builder](engine::GameObject& root) { BuildDot(root, builder); });
}

}  // namespace duskveil

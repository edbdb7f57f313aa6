/*
 * Builds the lobby's objects in code and points the LobbyView's fields at them. Register stores a
 * build function under ViewPath; when run, it makes the screen root with its bars and then adds
 * the options button, the shop panel and the hand. The root must come first, as the options button
 * hangs on the view's top bar and the hand on its bottom bar.
 */
#include "game/ui/screens/LobbyViewTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/ui/screens/LobbyView.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/LocalizationHelper.h"
#include "game/ui/toolkit/ToolkitTemplates.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {

namespace {

constexpr float kTopHeight = 240.0f;
constexpr float kBottomHeight = 440.0f;
constexpr glm::vec2 kLeftSize{260.0f, 420.0f};
constexpr float kLeftY = 120.0f;
constexpr float kCornerInset = 44.0f;  // from the bar's edge, 10 units beyond the screen's
constexpr glm::vec2 kOptionsSize{128.0f, 128.0f};
constexpr glm::vec2 kShopSize{200.0f, 200.0f};
constexpr glm::vec2 kHandSize{200.0f, 200.0f};
constexpr float kWaveSize = 150.0f;

const glm::vec4 kButtonTint{0.96f, 0.97f, 1.0f, 1.0f};
const glm::vec4 kIconTint{0.16f, 0.18f, 0.24f, 1.0f};
const glm::vec4 kShopTint{1.0f, 0.76f, 0.15f, 1.0f};
const glm::vec4 kWaveTint{1.0f, 1.0f, 1.0f, 0.9f};

// The position is set once the child has its parent, so it counts from the parent's origin.
engine::GameObject& Child(engine::GameObject& parent, std::string name, glm::vec2 at = {0.0f, 0.0f}) {
    engine::GameObject& child = parent.world().CreateObject(std::move(name), &parent);
    child.transform().SetLocalPosition({at, 0.0f});
    return child;
}

void BuildOptions(const ToolkitBuilder& b, LobbyView& view) {
    // The offset reaches the button's centre: 44 of inset plus half of 128 gives -108, which
    // leaves the button's right edge 44 units from the bar's.
    engine::ui::Widget& pin =
        b.Pin(*view.top, "OptionsHolder", 1.0f, {-kCornerInset - kOptionsSize.x / 2, 14.0f});
    UIButtonTrigger& options =
        b.Button(pin.gameObject(), std::string(LobbyViewTemplate::OptionsButtonName), kOptionsSize);
    options.Widget()->SetColor(kButtonTint);
    b.Sprite(options.gameObject(), "Icon", GameSprites::Gear, {84.0f, 84.0f}).SetColor(kIconTint);
    view.btnOptions = &options;
}

void BuildShop(engine::GameObject& root, const ToolkitBuilder& b, LobbyView& view) {
    engine::ui::Widget& left = b.Bar(root, "Left", kLeftSize.y);
    // Bar is given the height alone, so the width is set here. LobbyView halves this width to work
    // out where the panel rests and hides.
    left.SetWidth(kLeftSize.x);
    // Just y matters for long: the slide keeps it and writes its own x.
    left.transform().SetLocalPosition({0.0f, kLeftY, 0.0f});
    view.left = &left;

    // A layer between the panel and the button: LobbyView overwrites its rotation to wiggle the
    // button, the badge and the wave together, while the slide moves the panel above it.
    engine::GameObject& container = Child(left.gameObject(), "ShopContainer");
    auto& wiggle = container.AddComponent<engine::ui::Widget>();
    wiggle.SetSize(kShopSize);
    view.shopBtnContainer = &wiggle;

    UIButtonTrigger& shop = b.Button(container, std::string(LobbyViewTemplate::ShopButtonName), kShopSize);
    shop.Widget()->SetColor(kShopTint);
    engine::ui::Sprite& bag = b.Sprite(shop.gameObject(), "Icon", GameSprites::ShopBag, {104.0f, 104.0f});
    // The bag, 104 high, spans -28 to 76 here, and the caption below, 56 high at -58, spans -86 to
    // -30. Both fit the button's 200 with 2 units between them, so a change to one size or offset
    // needs a look at the other.
    bag.transform().SetLocalPosition({0.0f, 24.0f, 0.0f});
    bag.SetColor(kIconTint);
    // The button's own label, under the bag.
    if (auto* caption = shop.gameObject().GetComponentInChildren<engine::ui::Label>(true)) {
        caption->SetSize({180.0f, 56.0f});
        caption->SetFontSize(40);
        caption->SetColor(kIconTint);
        caption->transform().SetLocalPosition({0.0f, -58.0f, 0.0f});
        auto& texts = shop.gameObject().AddComponent<LocalizationHelper>();
        // No text is set on the caption here; it is handed to the helper under "Shop".
        texts.items.push_back({"Shop", caption});
    }
    view.btnShop = &shop;

    // 100 - 14 = 86 both ways, near the top right corner. The badge, 64 wide, reaches 118 and so
    // sticks out 18 units past the button.
    const glm::vec2 badgeAt{kShopSize.x / 2 - 14.0f, kShopSize.y / 2 - 14.0f};
    // 110 is the ring's size at full scale. LobbyView grows it from nothing, so it passes the
    // badge's 64 at a scale of about 0.58.
    engine::ui::Sprite& wave =
        b.Sprite(container, "AttentionWave", GameSprites::AttackRing, {110.0f, 110.0f});
    wave.transform().SetLocalPosition({badgeAt, 0.0f});
    wave.SetColor({0.93f, 0.22f, 0.27f, 1.0f});
    engine::ui::Sprite& badge = b.Sprite(container, "Attention", GameSprites::Attention, {64.0f, 64.0f});
    badge.transform().SetLocalPosition({badgeAt, 0.0f});
    view.sprAttentionWave = &wave;
    view.sprAttention = &badge;
}

// The hand's pivot is its wrist, so a turn swings the fingertip over the floor like a drag;
// the wave spreads from under the fingertip.
void BuildHand(const ToolkitBuilder& b, LobbyView& view) {
    engine::GameObject& bottom = view.bottom->gameObject();
    engine::GameObject& holder = Child(bottom, "Hint", {40.0f, -40.0f});
    // The wave hangs on the holder, not on the pivot, so it stays in place while the hand swings.
    engine::ui::Sprite& wave = b.Sprite(holder, "Wave", GameSprites::AttackRing, {kWaveSize, kWaveSize});
    wave.transform().SetLocalPosition({-18.0f, kHandSize.y * 0.72f, 0.0f});
    wave.SetColor(kWaveTint);
    // Keeps the wave unseen through the first swing, until the return swing sets its alpha. It
    // must follow SetColor, whose tint carries an alpha of 0.9.
    wave.SetAlpha(0.0f);
    view.handWave = &wave;
    engine::GameObject& pivot = Child(holder, "HandPivot");
    engine::ui::Sprite& hand = b.Sprite(pivot, "Hand", GameSprites::Hand, kHandSize);
    // The hand's centre lies 84 above the pivot, so with a height of 200 its lower edge is 16
    // below the turning point.
    hand.transform().SetLocalPosition({0.0f, kHandSize.y * 0.42f, 0.0f});
    view.handPivot = &pivot;
}

void BuildView(engine::GameObject& root, const ToolkitBuilder& b) {
    LobbyView& view = b.ScreenRoot<LobbyView>(root, kTopHeight, kBottomHeight);
    BuildOptions(b, view);
    BuildShop(root, b, view);
    BuildHand(b, view);
}

}  // namespace

void LobbyViewTemplate::Register(engine::World& world, const ToolkitBuilder& builder) {
    // The builder is captured by copy, since the function may run after the caller's reference is
    // gone.
    world.resources().Register(std::string(ViewPath),
                               [builder](engine::GameObject& root) { BuildView(root, builder); });
}

}  // namespace duskveil

/*
 * Builds the skin screen out of code and registers it under ViewPath. Register stores a function
 * that, given a root object, calls BuildView, which hands BuildOverLevelScreen one callback for
 * the top panel and one for the bottom. The helpers create objects under their panel and write
 * pointers to the parts into the shared UnlockSkinView, so its fields are set without a search by
 * name. Captions are not written here: their labels go into texts next to a text key.
 */
#include "game/ui/screens/UnlockSkinViewTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/ui/screens/ScreenTemplateParts.h"
#include "game/ui/screens/UnlockSkinLevelProgressView.h"
#include "game/ui/screens/UnlockSkinStarsProgressView.h"
#include "game/ui/screens/UnlockSkinView.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/RotateAnimation.h"
#include "game/ui/toolkit/ToolkitTemplates.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {

namespace {

constexpr float kTopHeight = 900.0f;
constexpr float kBottomHeight = 440.0f;
constexpr glm::vec2 kWorldSize{170.0f, 113.0f};
constexpr glm::vec2 kSkinSize{300.0f, 300.0f};
constexpr glm::vec2 kClaimSize{560.0f, 160.0f};
constexpr glm::vec2 kNoThanksSize{440.0f, 110.0f};
// Step from one star to the next; the stars are 96 wide, so 16 stays free between neighbours.
constexpr float kStarSpacing = 112.0f;

const glm::vec4 kBackdrop{0.04f, 0.05f, 0.08f, 0.76f};
const glm::vec4 kTitle{1.0f, 0.80f, 0.22f, 1.0f};
const glm::vec4 kCaption{0.86f, 0.88f, 0.93f, 1.0f};
const glm::vec4 kShine{1.0f, 0.85f, 0.35f, 0.85f};
const glm::vec4 kClaimFace{0.27f, 0.78f, 0.40f, 1.0f};
const glm::vec4 kStarDim{0.55f, 0.58f, 0.66f, 0.35f};

// The icons sit 320 apart and are 170 wide, so a gap of 150 stays between them for the 64-wide
// arrow. Both start as plain White; their pictures are not chosen here.
void BuildWorlds(engine::GameObject& top, const ToolkitBuilder& b, UnlockSkinView& view) {
    engine::GameObject& row = Child(top, "Worlds", {0.0f, 50.0f});
    row.AddComponent<engine::ui::Widget>().SetSize({500.0f, kWorldSize.y});
    auto& worlds = row.AddComponent<UnlockSkinLevelProgressView>();
    worlds.leftIcon = &b.Sprite(row, "CurrentWorld", GameSprites::White, kWorldSize);
    Place(*worlds.leftIcon, {-160.0f, 0.0f});
    worlds.rightIcon = &b.Sprite(row, "NextWorld", GameSprites::White, kWorldSize);
    Place(*worlds.rightIcon, {160.0f, 0.0f});
    engine::ui::Sprite& arrow = b.Sprite(row, "Arrow", GameSprites::Arrow, {64.0f, 64.0f});
    arrow.SetColor(kCaption);
    view.biomProgress = &worlds;
}

// Rays, glow, picture and flash get no offset of their own, so they share one spot and differ by
// size: round the 300 picture the glow reaches 15 further on each side, the rays 60 and the flash
// 110.
void BuildSkin(engine::GameObject& top, const ToolkitBuilder& b, UnlockSkinView& view) {
    engine::GameObject& holder = Child(top, "Skin", {0.0f, -170.0f});
    engine::ui::Sprite& rays = b.Sprite(holder, "Rays", GameSprites::Rays, {420.0f, 420.0f});
    rays.SetColor(kShine);
    auto& turn = rays.gameObject().AddComponent<RotateAnimation>();
    turn.offset = 0.4f;
    view.rotator = &turn;
    engine::ui::Sprite& glow = b.Sprite(holder, "Glow", GameSprites::Glow, {330.0f, 330.0f});
    glow.SetColor(kShine);
    view.skinIcon = &b.Sprite(holder, "SkinPicture", GameSprites::White, kSkinSize);
    engine::ui::Sprite& flash = b.Sprite(holder, "ClaimFlash", GameSprites::Glow, {520.0f, 520.0f});
    flash.SetColor({1.0f, 1.0f, 0.9f, 1.0f});
    flash.gameObject().SetActive(false);
    view.claimEffect = &flash;
    engine::ui::Sprite& mark = b.Sprite(holder, "ClaimMark", GameSprites::Check, {130.0f, 130.0f});
    Place(mark, {110.0f, -100.0f});
    mark.gameObject().SetActive(false);
    view.sprClaimMark = &mark;

    // The name hangs on the top panel, not on the holder, so its -365 counts from the panel, 195
    // below the holder at -170. Moving the holder does not move the name.
    engine::ui::Label& name = b.Label(top, "SkinName", "", 62, {700.0f, 90.0f});
    Place(name, {0.0f, -365.0f});
    view.lblSkinName = &name;
}

void BuildStars(engine::GameObject& top, const ToolkitBuilder& b, UnlockSkinView& view,
                std::vector<LocalizationItem>& texts) {
    engine::GameObject& row = Child(top, "Stars", {0.0f, -455.0f});
    row.AddComponent<engine::ui::Widget>().SetSize({700.0f, 96.0f});
    auto& stars = row.AddComponent<UnlockSkinStarsProgressView>();
    stars.dimColor = kStarDim;
    for (int i = 0; i < UnlockSkinViewTemplate::kStars; ++i) {
        engine::ui::Sprite& star =
            b.Sprite(row, "Star" + std::to_string(i), GameSprites::Star, {96.0f, 96.0f});
        // Centres the row whatever kStars is: with 3 the offsets are -112, 0 and 112; with 4 they
        // would be -168, -56, 56 and 168.
        Place(star, {(i - (UnlockSkinViewTemplate::kStars - 1) * 0.5f) * kStarSpacing, 0.0f});
        star.SetColor(kStarDim);
        stars.starsSprites.emplace_back(&star);
    }
    engine::ui::Label& caption = b.Label(row, "HostagesText", "", 50, {700.0f, 70.0f});
    Place(caption, {0.0f, -80.0f});
    caption.SetColor(kCaption);
    texts.push_back({"WorldCompleted", &caption});
    stars.hostagesText = &caption;
    view.starsProgress = &stars;
}

// The parts share one panel at falling offsets: title 170, worlds 50, skin -170, name -365, stars
// -455. A part that grows taller needs those below it moved by hand.
void BuildTop(engine::GameObject& top, const ToolkitBuilder& b, UnlockSkinView& view,
              std::vector<LocalizationItem>& texts) {
    // Below the coin and key bars, which stay up over this screen.
    engine::ui::Label& title = b.Label(top, "Title", "", 96, {600.0f, 130.0f});
    Place(title, {0.0f, 170.0f});
    title.SetColor(kTitle);
    texts.push_back({"NewSkin", &title});
    BuildWorlds(top, b, view);
    BuildSkin(top, b, view);
    BuildStars(top, b, view, texts);
}

void BuildBottom(engine::GameObject& bottom, const ToolkitBuilder& b, UnlockSkinView& view,
                 std::vector<LocalizationItem>& texts) {
    UIButtonTrigger& claim =
        b.VideoButton(bottom, std::string(UnlockSkinViewTemplate::ClaimButtonName), kClaimSize);
    Place(claim, {0.0f, 80.0f});
    claim.Widget()->SetColor(kClaimFace);
    // The list keeps the address of the button's own label, so the label has to live as long as
    // the list is used.
    texts.push_back({"Claim", &StyleButtonLabel(claim, 64, kWhite, true)});
    view.btnClaim = &claim;

    UIButtonTrigger& noThanks =
        b.Button(bottom, std::string(UnlockSkinViewTemplate::NoThanksButtonName), kNoThanksSize);
    Place(noThanks, {0.0f, -120.0f});
    noThanks.Widget()->SetColor(kQuietButton);
    texts.push_back({"NoThanks", &StyleButtonLabel(noThanks, 50, kCaption, false)});
    view.btnNoThanks = &noThanks;
}

// Both callbacks hold b by reference, so they may run only while this call is in progress; a
// builder kept for later needs a copy, as in Register.
void BuildView(engine::GameObject& root, const ToolkitBuilder& b) {
    BuildOverLevelScreen<UnlockSkinView>(
        root, b, {kTopHeight, kBottomHeight}, kBackdrop,
        [&b](engine::GameObject& top, UnlockSkinView& view, std::vector<LocalizationItem>& texts) {
            BuildTop(top, b, view, texts);
        },
        [&b](engine::GameObject& bottom, UnlockSkinView& view, std::vector<LocalizationItem>& texts) {
            BuildBottom(bottom, b, view, texts);
        });
}

}  // namespace

// Nothing is built yet. The stored function takes its own copy of the builder, because it can run
// after the caller's reference has ended.
void UnlockSkinViewTemplate::Register(engine::World& world, const ToolkitBuilder& builder) {
    world.resources().Register(std::string(ViewPath),
                               [builder](engine::GameObject& root) { BuildView(root, builder); });
}

}  // namespace duskveil

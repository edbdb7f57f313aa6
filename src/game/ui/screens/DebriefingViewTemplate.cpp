/*
 * Builds the object tree of the debriefing screen and registers that recipe with the world's
 * resources under ViewPath. Register stores a closure; when it runs on a root object, BuildView
 * hands BuildOverLevelScreen two callbacks, one for the top part and one for the bottom. These
 * create the widgets, point the view's references at the ones it has to reach later, and add key
 * and label pairs to the shared texts list. Positions are relative to the parent and y grows
 * upwards, so a widget further down has a smaller y.
 */
#include "game/ui/screens/DebriefingViewTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/ui/screens/DebriefingView.h"
#include "game/ui/screens/IncreaseCounter.h"
#include "game/ui/screens/ScreenTemplateParts.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/LocalizationHelper.h"
#include "game/ui/toolkit/RotateAnimation.h"
#include "game/ui/toolkit/ToolkitTemplates.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {

namespace {

constexpr float kTopHeight = 800.0f;
constexpr float kBottomHeight = 640.0f;
constexpr glm::vec2 kRewardPanelSize{600.0f, 240.0f};
constexpr glm::vec2 kBadgeSize{250.0f, 130.0f};
constexpr glm::vec2 kClaimSize{560.0f, 170.0f};
constexpr glm::vec2 kNoThanksSize{440.0f, 110.0f};
constexpr int kMultiplierLabels = 3;

// The last component is the alpha: at 0.72 the backdrop leaves about 28 percent of the level
// showing through.
const glm::vec4 kBackdrop{0.04f, 0.05f, 0.08f, 0.72f};
const glm::vec4 kTitle{1.0f, 0.80f, 0.22f, 1.0f};
const glm::vec4 kCaption{0.86f, 0.88f, 0.93f, 1.0f};
const glm::vec4 kRewardPanel{1.0f, 1.0f, 1.0f, 0.10f};
const glm::vec4 kShine{1.0f, 0.85f, 0.35f, 0.9f};
// Taken per frame, 0.4 degrees makes a full turn in 360 / 0.4 = 900 frames, about 15 seconds at 60
// frames a second.
constexpr float kRaysDegreesPerFrame = 0.4f;
const glm::vec4 kBadge{0.10f, 0.11f, 0.15f, 0.92f};
const glm::vec4 kClaimFace{0.27f, 0.78f, 0.40f, 1.0f};

// Declared ahead because BuildTop calls it before its definition.
void BuildReward(engine::GameObject& top, const ToolkitBuilder& b, DebriefingView& view,
                 std::vector<LocalizationItem>& texts);

void BuildTop(engine::GameObject& top, const ToolkitBuilder& b, DebriefingView& view,
              std::vector<LocalizationItem>& texts) {
    // The title starts empty and gets its wording through the key paired with it in texts. A label
    // that is neither listed there nor filled by the view would stay blank.
    engine::ui::Label& title = b.Label(top, "Title", "", 118, {780.0f, 150.0f});
    Place(title, {0.0f, 110.0f});
    title.SetColor(kTitle);
    texts.push_back({"Completed", &title});

    engine::ui::Label& level = b.Label(top, "LevelCaption", "", 56, {700.0f, 80.0f});
    Place(level, {0.0f, 0.0f});
    level.SetColor(kCaption);
    // The caption changes with the level, so it goes to the view and not into texts.
    view.levelRef = &level;
    BuildReward(top, b, view, texts);
}

// The panel is a faint backing; the reward sits beside it, not under it, so that it keeps its
// own full colour. Rays turn slowly behind the coin.
void BuildReward(engine::GameObject& top, const ToolkitBuilder& b, DebriefingView& view,
                 std::vector<LocalizationItem>& texts) {
    // The children are placed relative to this object, so moving it moves the whole reward. The
    // coin at (-150, -30) ends up at (-150, -30 - 235) = (-150, -265) within the top part.
    engine::GameObject& reward = Child(top, "Reward", {0.0f, -235.0f});
    engine::ui::Sprite& panel = b.Sprite(reward, "Panel", GameSprites::Panel, kRewardPanelSize);
    panel.SetType(engine::ui::SpriteType::Sliced);
    panel.SetColor(kRewardPanel);
    engine::ui::Sprite& rays = b.Sprite(reward, "Rays", GameSprites::Rays, {300.0f, 300.0f});
    // Rays, glow and coin share the position (-150, -30) and shrink from 300 to 220 to 124, which
    // leaves a rim of each showing around the next. Move all three together or the shine slips off
    // the coin.
    Place(rays, {-150.0f, -30.0f});
    rays.SetColor(kShine);
    auto& turn = rays.gameObject().AddComponent<RotateAnimation>();
    turn.offset = kRaysDegreesPerFrame;
    turn.playOnAwake = true;
    engine::ui::Sprite& glow = b.Sprite(reward, "Glow", GameSprites::Glow, {220.0f, 220.0f});
    Place(glow, {-150.0f, -30.0f});
    glow.SetColor(kShine);
    engine::ui::Label& desc = b.Label(reward, "RewardDesc", "", 46, {540.0f, 60.0f});
    Place(desc, {0.0f, 75.0f});
    desc.SetColor(kCaption);
    view.rewardDescRef = &desc;
    texts.push_back({"Reward", &desc});

    engine::ui::Sprite& icon = b.Sprite(reward, "RewardIcon", GameSprites::Coin, {124.0f, 124.0f});
    Place(icon, {-150.0f, -30.0f});
    view.rewardIconRef = &icon;
    // The number keeps a literal "0" until the view writes an amount. It has no key in texts, as
    // digits need no translation.
    engine::ui::Label& number = b.Label(reward, "RewardNum", "0", 120, {330.0f, 140.0f});
    Place(number, {70.0f, -30.0f});
    view.rewardNumRef = &number;
}

void BuildMultiplier(engine::GameObject& bottom, const ToolkitBuilder& b, DebriefingView& view,
                     engine::GameObject& alignTo) {
    engine::GameObject& badge = Child(bottom, "MultiplierBadge", {0.0f, 222.0f});
    // The labels move inside the badge, so the panel clips to the badge's size. Without the
    // clipping, a value on its way in or out would show above or below the badge.
    auto& clip = badge.AddComponent<engine::ui::Panel>();
    clip.SetSize(kBadgeSize);
    clip.SetClipping(true);
    engine::ui::Sprite& back = b.Sprite(badge, "Background", GameSprites::Panel, kBadgeSize);
    back.SetType(engine::ui::SpriteType::Sliced);
    back.SetColor(kBadge);

    engine::GameObject& multiplier = Child(badge, "Multiplier");
    auto& counter = multiplier.AddComponent<IncreaseCounter>();
    counter.alignRef = &alignTo;
    // All the labels start with the same text and without a position of their own; the counter
    // receives them in creation order, Value0 to Value2. They are as wide as the badge, so a
    // change of kBadgeSize carries over to them.
    for (int i = 0; i < kMultiplierLabels; ++i) {
        engine::ui::Label& label =
            b.Label(multiplier, "Value" + std::to_string(i), "x5", 96, {kBadgeSize.x, 110.0f});
        label.SetColor(kTitle);
        counter.labels.emplace_back(&label);
    }
    view.counter = &counter;
}

void BuildBottom(engine::GameObject& bottom, const ToolkitBuilder& b, DebriefingView& view,
                 std::vector<LocalizationItem>& texts) {
    // The claim button has to exist before BuildMultiplier runs, because the counter is given its
    // game object to align to. With centred pivots the badge clears the button: their centres are
    // 222 - 40 = 182 apart, and the half heights add up to 65 + 85 = 150.
    UIButtonTrigger& claim =
        b.VideoButton(bottom, std::string(DebriefingViewTemplate::ClaimButtonName), kClaimSize);
    Place(claim, {0.0f, 40.0f});
    claim.Widget()->SetColor(kClaimFace);
    texts.push_back({"Claim", &StyleButtonLabel(claim, 64, kWhite, true)});
    view.btnClaim = &claim;
    BuildMultiplier(bottom, b, view, claim.gameObject());

    UIButtonTrigger& noThanks =
        b.Button(bottom, std::string(DebriefingViewTemplate::NoThanksButtonName), kNoThanksSize);
    Place(noThanks, {0.0f, -175.0f});
    noThanks.Widget()->SetColor(kQuietButton);
    texts.push_back({"NoThanks", &StyleButtonLabel(noThanks, 50, kCaption, false)});
    view.btnNoThanks = &noThanks;
}

void BuildView(engine::GameObject& root, const ToolkitBuilder& b) {
    // Both callbacks hold b by reference, so they must run before BuildView returns and must not
    // be stored.
    BuildOverLevelScreen<DebriefingView>(
        root, b, {kTopHeight, kBottomHeight}, kBackdrop,
        [&b](engine::GameObject& top, DebriefingView& view, std::vector<LocalizationItem>& texts) {
            BuildTop(top, b, view, texts);
        },
        [&b](engine::GameObject& bottom, DebriefingView& view, std::vector<LocalizationItem>& texts) {
            BuildBottom(bottom, b, view, texts);
        });
}

}  // namespace

void DebriefingViewTemplate::Register(engine::World& world, const ToolkitBuilder& builder) {
    // The builder is captured by value because the closure outlives this call, and the caller's
    // builder may be gone by the time the screen is created.
    world.resources().Register(std::string(ViewPath),
                               [builder](engine::GameObject& root) { BuildView(root, builder); });
}

}  // namespace duskveil

/*
 * Builds the level-start screen and its progress dot in code and registers each as a template
 * under its path. Building the view puts the card, the level label and the strip under the view's
 * top bar, then stores references to the parts in StartLevelView and LobbyLevelProgressView. The
 * strip is given only the path of the dot template, so the two registrations belong together.
 */
#include "game/ui/screens/StartLevelViewTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/ui/screens/InGameProgressDot.h"
#include "game/ui/screens/LobbyLevelProgressView.h"
#include "game/ui/screens/StartLevelView.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/LevelNumberView.h"
#include "game/ui/toolkit/ToolkitTemplates.h"

namespace duskveil {

namespace {

// The top bar reaches below the HUD's coin and key bars (which end 170 units down).
constexpr float kTopHeight = 560.0f;
constexpr float kLabelY = -40.0f;  // from the bar's middle
constexpr glm::vec2 kLabelSize{720.0f, 130.0f};
constexpr int kLabelFont = 92;
constexpr float kStripY = -175.0f;
constexpr glm::vec2 kCardSize{780.0f, 330.0f};
constexpr float kDotSize = 34.0f;
constexpr float kDotInterval = 50.0f;
constexpr float kStripHeight = 58.0f;
constexpr float kIconSize = 112.0f;
// Distance of each picture's middle from the strip's. With it the span below comes to 2 * (322 -
// 56 - 24) - 56 = 428 units. The last 56 equals the baseWidth set in BuildStrip, so change the two
// together.
constexpr float kIconX = 322.0f;
// The dots keep clear of the two pictures.
constexpr float kMaxSpan = 2.0f * (kIconX - kIconSize / 2 - 24.0f) - 56.0f;

const glm::vec4 kDone{1.0f, 0.76f, 0.15f, 1.0f};
const glm::vec4 kNow{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kToCome{0.42f, 0.44f, 0.52f, 0.95f};
const glm::vec4 kLabel{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kCard{0.05f, 0.05f, 0.09f, 0.6f};

void BuildDot(engine::GameObject& root, const ToolkitBuilder& b) {
    b.FillSprite(root, GameSprites::RadialFill, {kDotSize, kDotSize});
    auto& dot = root.AddComponent<InGameProgressDot>();
    dot.colors = {{InGameProgressDot::DotKind::Active, kDone},
                  {InGameProgressDot::DotKind::Current, kNow},
                  {InGameProgressDot::DotKind::Inactive, kToCome}};
}

void BuildStrip(engine::GameObject& parent, const ToolkitBuilder& b, StartLevelView& view) {
    engine::GameObject& holder = parent.world().CreateObject("Progress", &parent);
    holder.transform().SetLocalPosition({0.0f, kStripY, 0.0f});
    auto& area = holder.AddComponent<engine::ui::Widget>();
    // Spans both pictures from edge to edge: 2 * 322 + 112 = 756 units wide.
    area.SetSize({2.0f * kIconX + kIconSize, kIconSize});
    engine::ui::Sprite& back = b.Sprite(holder, "Background", GameSprites::BarBack, {80.0f, kStripHeight});
    back.SetType(engine::ui::SpriteType::Sliced);
    engine::ui::Sprite& left =
        b.Sprite(holder, "CurrentWorld", GameSprites::BiomWarehouse, {kIconSize, kIconSize});
    left.transform().SetLocalPosition({-kIconX, 0.0f, 0.0f});
    engine::ui::Sprite& right =
        b.Sprite(holder, "NextWorld", GameSprites::BiomWarehouse, {kIconSize, kIconSize});
    right.transform().SetLocalPosition({kIconX, 0.0f, 0.0f});
    right.SetColor({1.0f, 1.0f, 1.0f, 0.6f});  // still to reach

    auto& strip = holder.AddComponent<LobbyLevelProgressView>();
    strip.dotPrefab = std::string(StartLevelViewTemplate::DotPath);
    strip.background = &back;
    strip.leftIcon = &left;
    strip.rightIcon = &right;
    strip.interval = kDotInterval;
    strip.baseWidth = 56.0f;
    strip.maxSpan = kMaxSpan;
    view.progress = &strip;
}

void BuildView(engine::GameObject& root, const ToolkitBuilder& b) {
    // The top bar must exist once this returns: the next line dereferences it, and the card, the
    // label and the strip hang under it.
    StartLevelView& view = b.ScreenRoot<StartLevelView>(root, kTopHeight, 0.0f);
    engine::GameObject& top = view.top->gameObject();

    // A dark card behind the label and the strip keeps them readable over any floor.
    engine::ui::Sprite& card = b.Sprite(top, "Card", GameSprites::Panel, kCardSize);
    card.SetType(engine::ui::SpriteType::Sliced);
    card.SetColor(kCard);
    // Midway between label and strip: (-40 - 175) / 2 = -107.5. At 330 high the card reaches from
    // 57.5 down to -272.5, which covers the label's top at 25 and the pictures' bottom at -231.
    card.transform().SetLocalPosition({0.0f, (kLabelY + kStripY) / 2, 0.0f});

    engine::GameObject& number = root.world().CreateObject("LevelNumber", &top);
    number.transform().SetLocalPosition({0.0f, kLabelY, 0.0f});
    number.AddComponent<engine::ui::Widget>().SetSize(kLabelSize);
    auto& levelNumber = number.AddComponent<LevelNumberView>();
    // Empty until StartLevelView::SetLevel writes to it. The white set below shows on the word, as
    // the markup in levelFormat colours the number.
    engine::ui::Label& label = b.Label(number, "lblLevel", "", kLabelFont, kLabelSize);
    label.SetColor(kLabel);
    levelNumber.lblLevel = &label;
    view.levelNumberView = &levelNumber;

    BuildStrip(top, b, view);
}

}  // namespace

// Both functions capture the builder by copy, so they don't depend on the caller's builder living
// on after this call.
void StartLevelViewTemplate::Register(engine::World& world, const ToolkitBuilder& builder) {
    world.resources().Register(std::string(DotPath),
                               [builder](engine::GameObject& root) { BuildDot(root, builder); });
    world.resources().Register(std::string(ViewPath),
                               [builder](engine::GameObject& root) { BuildView(root, builder); });
}

}  // namespace duskveil

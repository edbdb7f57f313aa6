#include "game/ui/screens/InGameViewTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/gameplay/level_objects/ArrowJump.h"
#include "game/gameplay/level_objects/KeyTempValueChanger.h"
#include "game/ui/screens/InGameProgress.h"
#include "game/ui/screens/InGameProgressDot.h"
#include "game/ui/screens/InGameView.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/ToolkitTemplates.h"
#include "game/ui/toolkit/UIButtonTrigger.h"
#include "game/ui/toolkit/UIPin.h"

namespace duskveil {

namespace {

constexpr float kTopHeight = 240.0f;
constexpr float kBottomHeight = 440.0f;
constexpr glm::vec2 kRightSize{300.0f, 600.0f};
constexpr glm::vec2 kBarSize{250.0f, 84.0f};
constexpr float kBarIcon = 68.0f;
constexpr int kBarFont = 50;
constexpr glm::vec2 kRestartSize{128.0f, 128.0f};
constexpr float kRingSize = 300.0f;
constexpr float kDotSize = 46.0f;
constexpr float kDotInterval = 58.0f;
constexpr float kStripHeight = 64.0f;
constexpr float kStripWidth = 820.0f;  // far enough to slide the longest row off screen
// Distances of the pinned parts from their side of the safe area (as laid out for 828 units).
constexpr float kCounterFromLeft = 159.0f;
constexpr float kRestartFromRight = 94.0f;
constexpr float kDotsFromLeft = 14.0f;
constexpr float kAttackFromRight = 160.0f;  // clear of the stick at its rest place
constexpr float kArrowSize = 130.0f;
constexpr float kArrowHeight = 235.0f;  // above the attack button's ring

const glm::vec4 kFaceMelee{1.0f, 0.93f, 0.86f, 1.0f};
const glm::vec4 kFaceDim{0.12f, 0.13f, 0.17f, 0.75f};
const glm::vec4 kRingColor{1.0f, 0.76f, 0.15f, 1.0f};
const glm::vec4 kBarTint{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kRestartTint{0.96f, 0.97f, 1.0f, 1.0f};
const glm::vec4 kRestartIcon{0.16f, 0.18f, 0.24f, 1.0f};
const glm::vec4 kDotDone{0.95f, 0.95f, 0.97f, 1.0f};
const glm::vec4 kDotLatest{1.0f, 0.76f, 0.15f, 1.0f};
const glm::vec4 kDotToDo{0.30f, 0.32f, 0.38f, 0.85f};

engine::GameObject& Child(engine::GameObject& parent, std::string name, glm::vec2 at = {0.0f, 0.0f}) {
    engine::GameObject& child = parent.world().CreateObject(std::move(name), &parent);
    child.transform().SetLocalPosition({at, 0.0f});
    return child;
}

// A holder pinned to a point of its bar: the bar spans the safe area, so the holder keeps to the
// safe area's side on a wide screen as on a narrow one.
engine::GameObject& PinnedHolder(engine::GameObject& bar, std::string name, UIPin pin, glm::vec2 offset) {
    engine::GameObject& holder = Child(bar, std::move(name));
    auto& widget = holder.AddComponent<engine::ui::Widget>();
    widget.SetSize({0.0f, 0.0f});
    PinTo(widget, bar, pin, offset);
    return holder;
}

engine::ui::Widget& Group(engine::GameObject& parent, std::string name, glm::vec2 at, glm::vec2 size) {
    auto& widget = Child(parent, std::move(name), at).AddComponent<engine::ui::Widget>();
    widget.SetSize(size);
    return widget;
}

// A counter bar: dark rounded strip, icon on the left, number on the right. It rests at its
// holder's origin (pinned to the left side of the top bar) and slides in from the right.
engine::ui::Widget& CounterBar(const ToolkitBuilder& b, engine::GameObject& parent, const std::string& name,
                               glm::vec2 fromLeft, std::string_view icon,
                               engine::Ref<engine::ui::Label>& label, std::string startText) {
    engine::GameObject& holder = PinnedHolder(parent, name + "Holder", UIPin::Left, fromLeft);
    engine::ui::Widget& bar = Group(holder, name, {0.0f, 0.0f}, kBarSize);
    engine::ui::Sprite& back = b.Sprite(bar.gameObject(), "Background", GameSprites::BarBack, kBarSize);
    back.SetType(engine::ui::SpriteType::Sliced);
    back.SetColor(kBarTint);
    engine::ui::Sprite& mark = b.Sprite(bar.gameObject(), "Icon", icon, {kBarIcon, kBarIcon});
    mark.transform().SetLocalPosition({-kBarSize.x / 2 + kBarIcon / 2 + 8.0f, 0.0f, 0.0f});
    engine::ui::Label& number = b.Label(bar.gameObject(), "Label", std::move(startText), kBarFont,
                                        {kBarSize.x - kBarIcon - 28.0f, 70.0f});
    number.transform().SetLocalPosition({kBarIcon / 2 + 6.0f, 0.0f, 0.0f});
    label = &number;
    return bar;
}

// One attack button: the ring and its wave behind, the dim face, the face that fills radially
// as the cooldown runs. The root takes the touches.
AttackButtonItem AttackButton(const ToolkitBuilder& b, engine::GameObject& parent, std::string_view name,
                              AttackButtonPlace place, UIPin pin, glm::vec2 offset) {
    const glm::vec2 size = InGameViewTemplate::kAttackButtonSize;
    engine::GameObject& root = Child(parent, std::string(name));
    auto& area = root.AddComponent<engine::ui::Widget>();
    area.SetSize(size);
    area.SetTouchable(true);
    PinTo(area, parent, pin, offset);
    AttackButtonItem item;
    item.place = place;
    item.rootTransform = &root;
    item.sprWave = &b.Sprite(root, "Wave", GameSprites::AttackRing, {kRingSize, kRingSize});
    item.sprWave->SetColor(kRingColor);
    item.sprBorder = &b.Sprite(root, "Border", GameSprites::AttackRing, {kRingSize, kRingSize});
    item.sprBorder->SetColor(kRingColor);
    item.sprBackgound = &b.Sprite(root, "Background", GameSprites::AttackMelee, size);
    item.sprBackgound->SetColor(kFaceDim);
    engine::ui::Sprite& fill = b.Sprite(root, "Fill", GameSprites::AttackMelee, size);
    fill.SetType(engine::ui::SpriteType::Filled);
    fill.SetColor(kFaceMelee);
    item.sprFill = &fill;
    item.trigger = &root.AddComponent<UIButtonTrigger>();
    item.trigger->isTapSound = false;  // the blow or the shot is the sound of this button
    return item;
}

// The first level's "press here" arrow over the attack button, pointing down at it; hidden
// until the tutorial shows it.
void JumpArrow(const ToolkitBuilder& b, engine::GameObject& button) {
    engine::ui::Sprite& arrow = b.Sprite(button, "ArrowJump", GameSprites::Arrow, {kArrowSize, kArrowSize});
    arrow.SetColor(kRingColor);
    arrow.transform().SetLocalPosition({0.0f, kArrowHeight, 0.0f});
    arrow.transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    auto& jump = arrow.gameObject().AddComponent<ArrowJump>();
    jump.speed = 6.0f;
    jump.amplitude = 22.0f;
    arrow.gameObject().SetActive(false);
}

void BuildDot(engine::GameObject& root, const ToolkitBuilder& b) {
    b.FillSprite(root, GameSprites::Skull, {kDotSize, kDotSize});
    auto& dot = root.AddComponent<InGameProgressDot>();
    dot.colors = {{InGameProgressDot::DotKind::Active, kDotDone},
                  {InGameProgressDot::DotKind::Current, kDotLatest},
                  {InGameProgressDot::DotKind::Inactive, kDotToDo}};
}

void BuildView(engine::GameObject& root, const ToolkitBuilder& b) {
    InGameView& view = b.ScreenRoot<InGameView>(root, kTopHeight, kBottomHeight);
    engine::GameObject& top = view.top->gameObject();
    engine::GameObject& bottom = view.bottom->gameObject();

    // Coins and keys at the top left, restart at the top right; each keeps its distance from
    // its side of the safe area.
    view.cashbarContainer =
        &CounterBar(b, top, "Cashbar", {kCounterFromLeft, 48.0f}, GameSprites::Coin, view.lblCashbar, "00");
    view.keybarContainer =
        &CounterBar(b, top, "Keybar", {kCounterFromLeft, -48.0f}, GameSprites::Key, view.lblKeybar, "0");
    // The key number follows the hero's working key count by itself.
    view.lblKeybar->gameObject().AddComponent<KeyTempValueChanger>().label = view.lblKeybar;
    engine::GameObject& restartHolder =
        PinnedHolder(top, "RestartHolder", UIPin::Right, {-kRestartFromRight, 30.0f});
    view.restartContainer = &Group(restartHolder, "Restart", {0.0f, 0.0f}, kRestartSize);
    UIButtonTrigger& restart = b.Button(view.restartContainer->gameObject(), "RestartButton", kRestartSize);
    restart.Widget()->SetColor(kRestartTint);
    engine::ui::Sprite& icon = b.Sprite(restart.gameObject(), "Icon", GameSprites::Restart, {80.0f, 80.0f});
    icon.SetColor(kRestartIcon);
    view.btnRestart = &restart;

    // The kill dots under the top bar, from the left edge.
    engine::GameObject& dotsHolder =
        PinnedHolder(top, "ProgressHolder", UIPin::Left, {kDotsFromLeft, -kTopHeight / 2 - 50.0f});
    engine::GameObject& dots = Child(dotsHolder, "Progress");
    auto& dotsArea = dots.AddComponent<engine::ui::Widget>();
    dotsArea.SetSize({kStripWidth, kStripHeight});
    dotsArea.SetPivot({0.0f, 0.5f});
    engine::ui::Sprite& strip = b.Sprite(dots, "Background", GameSprites::BarBack, {80.0f, kStripHeight});
    strip.SetType(engine::ui::SpriteType::Sliced);
    strip.SetPivot({0.0f, 0.5f});
    auto& progress = dots.AddComponent<InGameProgress>();
    progress.dotPrefab = std::string(InGameViewTemplate::DotPath);
    progress.background = &strip;
    progress.interval = kDotInterval;
    progress.baseWidth = 64.0f;
    progress.dotOffset = {32.0f, 0.0f, 0.0f};
    view.progress = &progress;

    // The attack buttons: bottom, right of centre, within a thumb's reach; a spare one on the
    // right edge.
    view.attackButtons.push_back(AttackButton(b, bottom, InGameViewTemplate::AttackButtonName,
                                              AttackButtonPlace::Bottom, UIPin::Right,
                                              {-kAttackFromRight, 20.0f}));
    JumpArrow(b, *view.attackButtons.back().rootTransform.Get());
    engine::ui::Widget& right = b.Bar(root, "Right", kRightSize.y);
    right.SetWidth(kRightSize.x);
    view.right = &right;
    view.attackButtons.push_back(AttackButton(b, right.gameObject(),
                                              InGameViewTemplate::RightAttackButtonName,
                                              AttackButtonPlace::Right, UIPin::Centre, {0.0f, 0.0f}));
    view.attackStates = {{AttackButtonKind::Melee, std::string(GameSprites::AttackMelee)},
                         {AttackButtonKind::Fire, std::string(GameSprites::AttackFire)}};
}

}  // namespace

void InGameViewTemplate::Register(engine::World& world, const ToolkitBuilder& builder) {
    world.resources().Register(std::string(DotPath),
                               [builder](engine::GameObject& root) { BuildDot(root, builder); });
    world.resources().Register(std::string(ViewPath),
                               [builder](engine::GameObject& root) { BuildView(root, builder); });
}

}  // namespace duskveil

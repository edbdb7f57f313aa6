/*
 * Builds the health-bar layer, a single bar and a guard's name plate, and registers each as its
 * own template. The layer holds only the bar's path, and HealthBarView creates bars from it on
 * demand, so BarPath must be registered before the first bar is asked for. The sizes here feed
 * HealthBarItem's width formula, so they have to change together.
 */
#include "game/ui/screens/HealthBarViewTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/gameplay/level_objects/CharacterHud.h"
#include "game/gameplay/level_objects/EnemyNameView.h"
#include "game/ui/screens/HealthBarItem.h"
#include "game/ui/screens/HealthBarView.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/ToolkitTemplates.h"

namespace duskveil {

namespace {

// These sizes depend on each other: a full fill is 8 + 92 = 100 wide, and a border of 4 on each
// side makes the bar 108. In height, 12 plus the same borders gives 20.
constexpr int kFillOffset = 8;
constexpr float kFillWidth = 92.0f;
constexpr float kBarHeight = 20.0f;
constexpr float kFillHeight = 12.0f;
constexpr float kBorder = 4.0f;

const glm::vec4 kBack{0.08f, 0.08f, 0.11f, 0.85f};
const glm::vec4 kTrail{1.0f, 0.95f, 0.80f, 0.95f};
const glm::vec4 kHeroFill{0.35f, 0.90f, 0.35f, 1.0f};
const glm::vec4 kEnemyFill{0.95f, 0.25f, 0.22f, 1.0f};
const glm::vec4 kBlinkRed{0.85f, 0.10f, 0.10f, 0.95f};

engine::ui::Sprite& Piece(const ToolkitBuilder& b, engine::GameObject& parent, std::string name,
                          std::string_view sprite, glm::vec2 size, glm::vec4 color) {
    engine::ui::Sprite& s = b.Sprite(parent, std::move(name), sprite, size);
    // Sliced, so the rounded ends keep their shape while the fill's width changes.
    s.SetType(engine::ui::SpriteType::Sliced);
    s.SetColor(color);
    return s;
}

// The fills grow to the right from the bar's left inner edge.
void BuildBar(engine::GameObject& root, const ToolkitBuilder& b) {
    const float total = kFillOffset + kFillWidth + kBorder * 2.0f;
    auto& area = root.AddComponent<engine::ui::Widget>();
    area.SetSize({total, kBarHeight});
    auto& item = root.AddComponent<HealthBarItem>();
    item.offset = kFillOffset;
    item.width = kFillWidth;
    item.background = &Piece(b, root, "Background", GameSprites::BarBack, {total, kBarHeight}, kBack);
    // With a total of 108 this is -54 + 4 = -50, the inner left edge measured from the bar's
    // centre.
    const glm::vec3 left(-total / 2.0f + kBorder, 0.0f, 0.0f);
    // The trail is made first so that the main fill is drawn over it and only the lost piece
    // shows.
    for (const char* name : {"PreviousFill", "Fill"}) {
        engine::ui::Sprite& s =
            Piece(b, root, name, GameSprites::BarFill, {total - kBorder * 2.0f, kFillHeight},
                  std::string_view(name) == "Fill" ? kEnemyFill : kTrail);
        s.SetPivot({0.0f, 0.5f});
        s.transform().SetLocalPosition(left);
        (std::string_view(name) == "Fill" ? item.fill : item.previousFill) = &s;
    }
    item.defaultColor = kBack;
    // Tick steps the index before it paints, so a bar's first change shows entry 1, the normal
    // back, and red comes one interval later.
    item.blinkColors = {kBlinkRed, kBack};
    item.visuals = {{HealthBarKind::Player, std::string(GameSprites::BarFill), kHeroFill},
                    {HealthBarKind::Enemy, std::string(GameSprites::BarFill), kEnemyFill}};
    // Fast at first: half the time covers three quarters of the way.
    item.fillCurve = {{0.0f, 0.0f}, {0.5f, 0.75f}, {1.0f, 1.0f}};
    // Sizes the fills for the default full value, replacing the widths they were created with.
    item.UpdateVisual();
}

void BuildNameLabel(engine::GameObject& root, const ToolkitBuilder& b) {
    root.AddComponent<engine::ui::Widget>().SetSize(ToolkitBuilder::kReferenceSize);
    auto& hud = root.AddComponent<CharacterHud>();
    engine::ui::Sprite& plate =
        Piece(b, root, "Plate", GameSprites::BarBack, {160.0f, 50.0f}, {0.08f, 0.08f, 0.11f, 0.92f});
    // A child of the plate, so it moves along when the hud moves the plate.
    engine::ui::Label& label = b.Label(plate.gameObject(), "Label", "", 34, {400.0f, 50.0f});
    label.SetColor({1.0f, 0.93f, 0.72f, 1.0f});
    auto& fit = plate.gameObject().AddComponent<EnemyNameView>();
    fit.label = &label;
    fit.plate = &plate;
    // The hud moves the plate, not this root, which stays as large as the reference screen.
    hud.UI_Element = &plate;
    hud.offsetVector = {0.0f, 58.0f};
}

void BuildView(engine::GameObject& root, const ToolkitBuilder& b) {
    HealthBarView& view = b.ScreenRoot<HealthBarView>(root, 0.0f, 0.0f);
    // Only the path is kept; MakeBar creates each bar from it under the container.
    view.healthBarItemPrefab = std::string(HealthBarViewTemplate::BarPath);
    // Names under the bars: a bar over a named guard is drawn on top of his name plate.
    view.names = &root.world().CreateObject("Names", &root);
    view.container = &root.world().CreateObject("Bars", &root);
}

}  // namespace

void HealthBarViewTemplate::Register(engine::World& world, const ToolkitBuilder& builder) {
    world.resources().Register(std::string(BarPath),
                               [builder](engine::GameObject& root) { BuildBar(root, builder); });
    world.resources().Register(std::string(NameLabelPath),
                               [builder](engine::GameObject& root) { BuildNameLabel(root, builder); });
    world.resources().Register(std::string(ViewPath),
                               [builder](engine::GameObject& root) { BuildView(root, builder); });
}

}  // namespace duskveil

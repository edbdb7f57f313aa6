/*
 * Registers the recipe for the toast's view: a holder at the resting place, a sliced panel inside
 * it and a label on the panel. The view gets references to the panel and the label, which it needs
 * to animate the toast and change its text.
 */
#include "game/ui/screens/FlyingPopupViewTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ui/screens/FlyingPopupView.h"
#include "game/ui/screens/ScreenTemplateParts.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/ToolkitTemplates.h"
#include "game/ui/toolkit/WidgetDepth.h"

namespace duskveil {

namespace {

constexpr glm::vec2 kBoxSize{700.0f, 130.0f};
constexpr float kRestY = -120.0f;
const glm::vec4 kBox{0.07f, 0.08f, 0.11f, 0.94f};

void BuildView(engine::GameObject& root, const ToolkitBuilder& b) {
    FlyingPopupView& view = b.ScreenRoot<FlyingPopupView>(root, 0.0f, 0.0f);
    // The holder keeps the resting offset so that the view can animate the box around 0: the box
    // starts at -120 - 100 = -220, rests at -120 and leaves towards -95.
    engine::GameObject& holder = Child(root, "ToastHolder", {0.0f, kRestY});
    engine::ui::Sprite& box = b.Sprite(holder, "Toast", GameSprites::Panel, kBoxSize);
    box.SetType(engine::ui::SpriteType::Sliced);
    box.SetColor(kBox);
    // Invisible until Show fades it in.
    box.SetAlpha(0.0f);
    engine::ui::Label& text =
        b.Label(box.gameObject(), "Description", "", 50, kBoxSize - glm::vec2(60.0f, 20.0f));
    text.SetColor(kWhite);
    view.container = &box;
    view.description = &text;
    SetDepthInTree(root, FlyingPopupViewTemplate::kDepth);
}

}  // namespace

void FlyingPopupViewTemplate::Register(engine::World& world, const ToolkitBuilder& builder) {
    world.resources().Register(std::string(ViewPath),
                               [builder](engine::GameObject& root) { BuildView(root, builder); });
}

}  // namespace duskveil

/*
 * Registers the touch stick's template under the path TouchStickController builds from: a wide
 * touch area carrying TouchStickView, with the base ring as its child and the knob as the ring's
 * child.
 */
#include "game/ui/screens/TouchStickViewTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/ui/screens/TouchStickController.h"
#include "game/ui/screens/TouchStickView.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/ToolkitTemplates.h"

namespace duskveil {

namespace {

constexpr float kTouchAreaSize = 4000.0f;  // wider than any screen: the stick floats anywhere
constexpr int kTouchAreaDepth = -100;      // under every screen's buttons

void BuildView(engine::GameObject& root, const ToolkitBuilder& b) {
    auto& area = root.AddComponent<engine::ui::Widget>();
    area.SetSize({kTouchAreaSize, kTouchAreaSize});
    area.SetTouchable(true);
    area.SetDepth(kTouchAreaDepth);
    engine::ui::Sprite& base =
        b.Sprite(root, "TouchStick", GameSprites::StickBase,
                 {TouchStickViewTemplate::kBaseSize, TouchStickViewTemplate::kBaseSize});
    // Neither sprite takes touches, so presses and drags go to the area on the root, where
    // TouchStickView sits.
    base.SetTouchable(false);
    // As the base's child the knob moves along with it, and its local position is the deflection
    // itself.
    engine::ui::Sprite& knob =
        b.Sprite(base.gameObject(), "Stick", GameSprites::StickKnob,
                 {TouchStickViewTemplate::kKnobSize, TouchStickViewTemplate::kKnobSize});
    knob.SetTouchable(false);
    auto& view = root.AddComponent<TouchStickView>();
    view.stick = &knob.gameObject();
    view.stickSprite = &knob;
    view.touchStickSprite = &base;
    // 120 is half the base's 240, so at full travel the knob's middle reaches the edge of the base
    // sprite.
    view.radius = TouchStickViewTemplate::kRadius;
}

}  // namespace

void TouchStickViewTemplate::Register(engine::World& world, const ToolkitBuilder& builder) {
    world.resources().Register(TouchStickController::kViewPath,
                               [builder](engine::GameObject& root) { BuildView(root, builder); });
}

}  // namespace duskveil

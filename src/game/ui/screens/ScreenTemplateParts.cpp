/*
 * Small building steps for screen templates: a bare child object, a tint over the full view, and a
 * button label fitted to its button. Each works on the objects it is given and returns the part,
 * so the caller can go on setting it up.
 */
#include "game/ui/screens/ScreenTemplateParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/ToolkitTemplates.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {

namespace {

// Under every screen's parts (depth 0) and over the level, which the UI always covers.
constexpr int kBackdropDepth = -1;
constexpr float kIconRoom = 110.0f;  // the video icon and its inset
constexpr float kTextMargin = 24.0f;

}  // namespace

engine::GameObject& Child(engine::GameObject& parent, std::string name, glm::vec2 at) {
    engine::GameObject& child = parent.world().CreateObject(std::move(name), &parent);
    child.transform().SetLocalPosition({at, 0.0f});
    return child;
}

engine::ui::Sprite& Backdrop(engine::GameObject& viewRoot, const ToolkitBuilder& b, glm::vec4 color) {
    engine::ui::Sprite& backdrop =
        b.Sprite(viewRoot, "Backdrop", GameSprites::White, ToolkitBuilder::kReferenceSize);
    backdrop.SetColor(color);
    backdrop.SetDepth(kBackdropDepth);
    // Zero offsets on all four sides tie the tint to the view's root, so it is not held to the
    // reference size it was made with.
    backdrop.SetAnchor(viewRoot, {.left = 0.0f, .bottom = 0.0f, .right = 0.0f, .top = 0.0f});
    return backdrop;
}

engine::ui::Label& StyleButtonLabel(UIButtonTrigger& button, int fontSize, glm::vec4 color, bool besideIcon) {
    engine::ui::Label* label = button.gameObject().GetComponentInChildren<engine::ui::Label>(true);
    const glm::vec2 size = button.Widget()->size();
    label->SetFontSize(fontSize);
    label->SetColor(color);
    // For a button 480 wide without an icon the label runs from -216 to 216, centred at 0. With an
    // icon it runs from -130 to 216: 346 wide, centred at 43.
    const float left = -size.x / 2 + (besideIcon ? kIconRoom : kTextMargin);
    const float right = size.x / 2 - kTextMargin;
    label->SetSize({right - left, size.y});
    label->transform().SetLocalPosition({(left + right) / 2, 0.0f, 0.0f});
    return *label;
}

}  // namespace duskveil

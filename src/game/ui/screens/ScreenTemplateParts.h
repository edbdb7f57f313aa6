#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ui/toolkit/LocalizationHelper.h"
#include "game/ui/toolkit/LocalizationItem.h"
#include "game/ui/toolkit/ToolkitTemplates.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace engine

namespace duskveil {

class ToolkitBuilder;
class UIButtonTrigger;

// Pieces the level-end screens' templates share.

inline const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// A button that is the quiet way out ("no, thanks"): a dim face under a light label.
inline const glm::vec4 kQuietButton{0.20f, 0.22f, 0.28f, 0.85f};

engine::GameObject& Child(engine::GameObject& parent, std::string name, glm::vec2 at = {0.0f, 0.0f});

// Puts a part at a local position (UI units from its parent's centre).
inline void Place(engine::Component& part, glm::vec2 at) {
    part.transform().SetLocalPosition({at, 0.0f});
}

// A full-view tint behind everything on screen, the screens included: it dims the level while
// the coin and key bars above it stay bright.
engine::ui::Sprite& Backdrop(engine::GameObject& viewRoot, const ToolkitBuilder& b, glm::vec4 color);

// The button's label at a size and colour; with a video icon the label keeps to the right of it.
engine::ui::Label& StyleButtonLabel(UIButtonTrigger& button, int fontSize, glm::vec4 color, bool besideIcon);

// A screen over the dimmed level: the view's root with its two bars, the backdrop, then what
// buildTop and buildBottom put on the bars; the fixed texts they list are filled in the
// player's language when the view first shows.
template <class TView, class BuildTop, class BuildBottom>
TView& BuildOverLevelScreen(engine::GameObject& root, const ToolkitBuilder& b, glm::vec2 barHeights,
                            glm::vec4 backdrop, BuildTop buildTop, BuildBottom buildBottom) {
    TView& view = b.ScreenRoot<TView>(root, barHeights.x, barHeights.y);
    Backdrop(root, b, backdrop);
    std::vector<LocalizationItem> texts;
    buildTop(view.top->gameObject(), view, texts);
    buildBottom(view.bottom->gameObject(), view, texts);
    root.AddComponent<LocalizationHelper>().items = std::move(texts);
    return view;
}

}  // namespace duskveil

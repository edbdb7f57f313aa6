/*
 * Sets one depth on a whole subtree by recursion, overwriting earlier values, so relative depths
 * inside it are lost.
 */
#include "game/ui/toolkit/WidgetDepth.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"

namespace duskveil {

void SetDepthInTree(engine::GameObject& root, int depth) {
    for (engine::ui::Widget* widget : root.GetComponents<engine::ui::Widget>()) {
        widget->SetDepth(depth);
    }
    for (const auto& child : root.children()) {
        SetDepthInTree(*child, depth);
    }
}

}  // namespace duskveil

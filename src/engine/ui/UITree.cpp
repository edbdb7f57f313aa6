/*
 * Gathers the live widgets below an object, sorts them back to front, and finds the one under a
 * touch by going through that order from the front. Hit testing borrows the order of the last
 * layout when it still holds and otherwise fills the caller's scratch list.
 */
#include "engine/ui/UITree.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpace.h"
#include "engine/ui/Widget.h"

namespace engine::ui::tree {
namespace {

// An inactive object ends its whole branch, while a disabled widget leaves out only itself and its
// children are still visited.
void Collect(const GameObject& object, std::vector<Widget*>& out) {
    if (!object.activeInHierarchy()) {
        return;
    }
    object.ForEachComponent<Widget>([&out](Widget& w) {
        if (w.enabled()) {
            out.push_back(&w);
        }
    });
    for (const auto& child : object.children()) {
        Collect(*child, out);
    }
}

}  // namespace

void CollectActiveWidgets(const GameObject& root, std::vector<Widget*>& out) {
    out.clear();
    Collect(root, out);
}

std::vector<Widget*> ActiveWidgets(const GameObject& root) {
    std::vector<Widget*> out;
    Collect(root, out);
    return out;
}

void CollectDrawOrder(const GameObject& root, std::vector<Widget*>& out) {
    CollectActiveWidgets(root, out);
    // Widgets A, B, C, D with depths 0, 2, 1, 2 come out as A, C, B, D.
    SortByDepth(out, [](const Widget* w) { return w->depth(); });
}

std::vector<Widget*> DrawOrder(const GameObject& root) {
    std::vector<Widget*> out;
    CollectDrawOrder(root, out);
    return out;
}

bool PassesClipping(const Widget& widget, glm::vec2 rootPoint, const UIRoot& root) {
    const Transform& rootSpace = root.transform();
    // Starts at the parent, so a panel on the widget's own object does not clip that widget.
    for (const GameObject* o = widget.gameObject().parent(); o != nullptr; o = o->parent()) {
        const Panel* panel = o->GetComponent<Panel>();
        if (panel != nullptr && panel->enabled() && panel->clipping()) {
            // Converted anew for each panel, so its own position, turn and scale are taken into
            // account.
            const glm::vec2 local = space::Convert(rootSpace, rootPoint, &o->transform());
            if (!panel->localRect().Contains(local)) {
                return false;
            }
        }
        // Checked after the panel test, so a panel on the root object itself still clips.
        if (o == &root.gameObject()) {
            break;
        }
    }
    return true;
}

Widget* HitTest(const UIRoot& root, glm::vec2 pixel) {
    std::vector<Widget*> scratch;
    return HitTest(root, pixel, scratch);
}

Widget* HitTest(const UIRoot& root, glm::vec2 pixel, std::vector<Widget*>& scratch) {
    const glm::vec2 rootPoint = root.PixelToUnits(pixel);
    // The last layout's order while the tree is unchanged; a fresh walk otherwise.
    const std::vector<Widget*>* current = nullptr;
    // On success the list belongs to the root's builder and scratch is left untouched.
    if (!root.CurrentDrawOrder(current)) {
        CollectDrawOrder(root.gameObject(), scratch);
        current = &scratch;
    }
    const std::vector<Widget*>& order = *current;
    // The order is back to front, so walking it in reverse makes the first match the topmost one.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Widget* w = *it;
        // Widgets that take no touches let them through to whatever lies below.
        if (!w->touchable()) {
            continue;
        }
        const glm::vec2 local = space::Convert(root.transform(), rootPoint, &w->transform());
        // The rectangle is tested first so that the walk up the parents runs just for widgets
        // under the point. One that is clipped away there does not block those behind it.
        if (w->localRect().Contains(local) && PassesClipping(*w, rootPoint, root)) {
            return w;
        }
    }
    return nullptr;
}

}  // namespace engine::ui::tree

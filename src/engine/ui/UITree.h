#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}

namespace engine::ui {

class UIRoot;
class Widget;

// Walks of a UI tree shared by layout, drawing and hit testing.
namespace tree {

// Enabled widgets on active objects under (and on) root, depth first.
std::vector<Widget*> ActiveWidgets(const GameObject& root);
// The same into a caller's list (cleared first), which keeps its storage.
void CollectActiveWidgets(const GameObject& root, std::vector<Widget*>& out);
// The same, stably sorted by depth: back to front. Equal depths keep the
// hierarchy order, so later siblings draw over earlier ones.
std::vector<Widget*> DrawOrder(const GameObject& root);
void CollectDrawOrder(const GameObject& root, std::vector<Widget*>& out);
// Stable sort by depth, in place and without the buffer std::stable_sort
// allocates: a tree's widgets come nearly in depth order already, so an
// insertion sort costs little more than one pass.
template <class T, class Depth>
void SortByDepth(std::vector<T>& items, Depth depth) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        T item = std::move(items[i]);
        const int d = depth(item);
        std::size_t j = i;
        for (; j > 0 && depth(items[j - 1]) > d; --j) {
            items[j] = std::move(items[j - 1]);
        }
        items[j] = std::move(item);
    }
}

// Whether a root-space point survives every clipping panel above the widget.
bool PassesClipping(const Widget& widget, glm::vec2 rootPoint, const UIRoot& root);
// The touchable widget on top at a toolkit pixel (bottom-left origin), or
// null. The scratch list keeps its storage for the next test.
Widget* HitTest(const UIRoot& root, glm::vec2 pixel, std::vector<Widget*>& scratch);
Widget* HitTest(const UIRoot& root, glm::vec2 pixel);

}  // namespace tree
}  // namespace engine::ui

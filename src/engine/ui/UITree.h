#pragma once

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
// The same, stably sorted by depth: back to front. Equal depths keep the
// hierarchy order, so later siblings draw over earlier ones.
std::vector<Widget*> DrawOrder(const GameObject& root);
// Whether a root-space point survives every clipping panel above the widget.
bool PassesClipping(const Widget& widget, glm::vec2 rootPoint, const UIRoot& root);
// The touchable widget on top at a toolkit pixel (bottom-left origin), or null.
Widget* HitTest(const UIRoot& root, glm::vec2 pixel);

}  // namespace tree
}  // namespace engine::ui

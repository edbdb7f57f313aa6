#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {
class World;
namespace ui {
class UIRoot;
class Widget;
}  // namespace ui
}  // namespace engine

namespace duskveil {

// Something on screen a finger can press: a visible widget that takes touches and has a
// receiver for them (every screen's buttons, the touch stick, whatever screens are added later),
// and that is not covered by another widget where it would be pressed.
struct MonkeyTarget {
    std::string name;  // the widget's object, for the report
    glm::vec2 center;  // platform pixels (top-left origin, y down)
    glm::vec2 size;    // platform pixels
};

// Where a widget of that UI tree is drawn, as a finger finds it.
struct ScreenRect {
    glm::vec2 center;  // platform pixels (top-left origin, y down)
    glm::vec2 size;    // platform pixels
};
ScreenRect WidgetOnScreen(const engine::ui::UIRoot& root, const engine::ui::Widget& widget);

// Walks every UI tree in the world; knows no screen by name.
std::vector<MonkeyTarget> FindMonkeyTargets(const engine::World& world);

}  // namespace duskveil

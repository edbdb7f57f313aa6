#pragma once

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Widget;
}

namespace duskveil {

// A point of a rectangle a widget can be pinned to: a corner, the middle of a side, the centre.
enum class UIPin { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

// The point as fractions of the rectangle, from its bottom-left corner (x right, y up).
glm::vec2 PinPoint(UIPin pin);

// Anchors a widget, at its present size, so that its centre sits `offset` UI units from a point
// of the target's rectangle. The toolkit re-applies anchors every frame, so the widget follows its
// target when that moves, slides or changes size with the screen. Typical targets: a screen's bar
// (fitted across the safe area by its view) or the UI root's "SafeArea" object (SafeAreaFitter).
//
//   PinTo(restart, topBar, UIPin::Right, {-94.0f, 30.0f});  // 94 units in from the right side
void PinTo(engine::ui::Widget& widget, engine::GameObject& target, UIPin pin,
           glm::vec2 offset = {0.0f, 0.0f});

}  // namespace duskveil

/*
 * Turns a named pin into fractions of a rectangle and anchors a widget there.
 */
#include "game/ui/toolkit/UIPin.h"

#include "engine/ui/Widget.h"

namespace duskveil {

glm::vec2 PinPoint(UIPin pin) {
    switch (pin) {
        case UIPin::TopLeft:
            return {0.0f, 1.0f};
        case UIPin::Top:
            return {0.5f, 1.0f};
        case UIPin::TopRight:
            return {1.0f, 1.0f};
        case UIPin::Left:
            return {0.0f, 0.5f};
        case UIPin::Centre:
            return {0.5f, 0.5f};
        case UIPin::Right:
            return {1.0f, 0.5f};
        case UIPin::BottomLeft:
            return {0.0f, 0.0f};
        case UIPin::Bottom:
            return {0.5f, 0.0f};
        case UIPin::BottomRight:
            return {1.0f, 0.0f};
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer;
    // it is treated as the centre.
    return {0.5f, 0.5f};
}

void PinTo(engine::ui::Widget& widget, engine::GameObject& target, UIPin pin, glm::vec2 offset) {
    const glm::vec2 at = PinPoint(pin);
    // Equal opposite sides shrink the anchor to one point. Right gives (1, 0.5), so offset {-94,
    // 30} means 94 left of the right edge and 30 above its middle.
    widget.SetAnchor(target, offset, {.left = at.x, .bottom = at.y, .right = at.x, .top = at.y});
}

}  // namespace duskveil

#pragma once

#include <glm/vec2.hpp>

namespace engine::ui {

// An axis-aligned rectangle. In UI space min is the bottom-left corner (y up).
// Used as a texture rectangle, min is the texel at the quad's bottom-left and
// max the one at its top-right, so a plain lerp maps positions to texels.
struct UIRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Point at fractions (0..1) of the rectangle.
    glm::vec2 Lerp(glm::vec2 t) const { return min + (max - min) * t; }
    bool operator==(const UIRect&) const = default;
};

}  // namespace engine::ui

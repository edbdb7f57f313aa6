#pragma once

#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/ui/EdgeOffsets.h"
#include "engine/ui/UIQuad.h"
#include "engine/ui/UIRect.h"

namespace engine::ui {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// The quads of the three sprite kinds, in the widget's own space. Pure
// functions of the rectangles so that they can be checked without a scene.
namespace geometry {

struct Brush {
    glm::vec4 color{1.0f};
    std::shared_ptr<const Texture> texture;
};

// The texture coordinate of a point of rect, for a quad textured with uv.
glm::vec2 UvAt(const UIRect& rect, const UIRect& uv, glm::vec2 point);

void AppendSimple(const UIRect& rect, const UIRect& uv, const Brush& brush, std::vector<LocalQuad>& out);

// Nine quads: corners keep their size (border, in UI units), edges stretch
// one way and the middle both. uvBorder is the same border as fractions of
// the texture. Borders larger than the rect shrink in proportion.
void AppendSliced(const UIRect& rect, const UIRect& uv, const EdgeOffsets& border,
                  const EdgeOffsets& uvBorder, const Brush& brush, std::vector<LocalQuad>& out);

// The filled part of rect for amount 0..1: horizontal fills from the left,
// vertical from the bottom, radial sweeps from the top centre (clockwise
// unless told otherwise). Nothing at 0.
void AppendFilled(const UIRect& rect, const UIRect& uv, FillMethod method, float amount, bool clockwise,
                  const Brush& brush, std::vector<LocalQuad>& out);

}  // namespace geometry
}  // namespace engine::ui

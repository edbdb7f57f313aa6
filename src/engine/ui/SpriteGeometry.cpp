/*
 * Builds the quads for simple, sliced and filled sprites and appends them to the caller's list.
 * The shapes all end in MakeQuad, which derives each corner's texture coordinate from its position
 * through UvAt. A partial shape therefore shows the matching part of the picture when it is given
 * the full rectangle, while sliced cells each pass their own pair of rectangles.
 */
#include "engine/ui/SpriteGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine::ui::geometry {
namespace {

LocalQuad MakeQuad(const std::array<glm::vec2, 4>& positions, const UIRect& rect, const UIRect& uv,
                   const Brush& brush) {
    LocalQuad q;
    q.positions = positions;
    for (std::size_t i = 0; i < 4; ++i) {
        q.uvs[i] = UvAt(rect, uv, positions[i]);
    }
    q.color = brush.color;
    q.texture = brush.texture;
    return q;
}

// The order is bottom left, top left, top right, bottom right, with y pointing up.
std::array<glm::vec2, 4> Corners(const UIRect& r) {
    return {r.min, glm::vec2{r.min.x, r.max.y}, r.max, glm::vec2{r.max.x, r.min.y}};
}

// Where a ray from the centre at angle (radians clockwise from up) leaves the rect.
glm::vec2 BoundaryPoint(const UIRect& rect, float angle) {
    const glm::vec2 half = rect.size() * 0.5f;
    const glm::vec2 dir{std::sin(angle), std::cos(angle)};
    // The nearer of the two edge distances wins. In a 100 by 60 rectangle at 45 degrees, tx is
    // about 70.7 and ty about 42.4, so the point is the centre plus (30, 30). A direction almost
    // parallel to an edge gets infinity, which leaves the choice to the other axis.
    const float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : INFINITY;
    const float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : INFINITY;
    return rect.center() + dir * std::min(tx, ty);
}

// Radial fill as up to four quads, one per quarter turn. Each covers the
// centre, the quarter's starting edge midpoint, its corner once the sweep has
// passed it, and the sweep's end on the boundary.
void AppendRadial(const UIRect& rect, const UIRect& uv, float amount, bool clockwise, const Brush& brush,
                  std::vector<LocalQuad>& out) {
    const float quarter = glm::half_pi<float>();
    const float sweep = amount * glm::two_pi<float>();
    const glm::vec2 c = rect.center();
    const glm::vec2 half = rect.size() * 0.5f;
    const glm::vec2 cornerDir[4] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    // The sweep is worked out clockwise, and the other direction flips the finished points about
    // the centre. Texture coordinates are taken after the flip, so the picture itself is not
    // mirrored.
    auto mirror = [&](glm::vec2 p) { return clockwise ? p : glm::vec2{2.0f * c.x - p.x, p.y}; };
    for (int k = 0; k < 4; ++k) {
        const float start = quarter * static_cast<float>(k);
        if (sweep <= start) {
            break;
        }
        const float end = std::min(sweep, start + quarter);
        const glm::vec2 corner = c + cornerDir[k] * half;
        const glm::vec2 cornerVec = corner - c;
        // With x passed before y the angle runs clockwise from up. Corners on the left come out
        // negative and gain a full turn: the top left of a square goes from -45 to 315 degrees.
        float cornerAngle = std::atan2(cornerVec.x, cornerVec.y);
        if (cornerAngle < 0.0f) {
            cornerAngle += glm::two_pi<float>();
        }
        const glm::vec2 from = BoundaryPoint(rect, start);
        const glm::vec2 to = BoundaryPoint(rect, end);
        // On a square an amount of 0.3 sweeps 108 degrees. The first quarter passes its corner at
        // 45 and uses it; the second ends before its corner at 135, so two points coincide and the
        // quad becomes a triangle.
        const glm::vec2 third = end > cornerAngle ? corner : to;
        out.push_back(MakeQuad({mirror(c), mirror(from), mirror(third), mirror(to)}, rect, uv, brush));
    }
}

}  // namespace

glm::vec2 UvAt(const UIRect& rect, const UIRect& uv, glm::vec2 point) {
    const glm::vec2 size = rect.size();
    // A rectangle with no extent along an axis uses 0 there instead of dividing by zero.
    const glm::vec2 t{size.x != 0.0f ? (point.x - rect.min.x) / size.x : 0.0f,
                      size.y != 0.0f ? (point.y - rect.min.y) / size.y : 0.0f};
    return uv.Lerp(t);
}

void AppendSimple(const UIRect& rect, const UIRect& uv, const Brush& brush, std::vector<LocalQuad>& out) {
    out.push_back(MakeQuad(Corners(rect), rect, uv, brush));
}

void AppendSliced(const UIRect& rect, const UIRect& uv, const EdgeOffsets& border,
                  const EdgeOffsets& uvBorder, const Brush& brush, std::vector<LocalQuad>& out) {
    const float w = rect.width();
    const float h = rect.height();
    // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, leaving the middle no
    // width. The texture borders are not scaled, so the whole border picture is squeezed in.
    const float sx = border.left + border.right > w && w > 0.0f ? w / (border.left + border.right) : 1.0f;
    const float sy = border.bottom + border.top > h && h > 0.0f ? h / (border.bottom + border.top) : 1.0f;
    const float xs[4] = {rect.min.x, rect.min.x + border.left * sx, rect.max.x - border.right * sx,
                         rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + border.bottom * sy, rect.max.y - border.top * sy,
                         rect.max.y};
    // uv.min is the bottom-left texel; v may run either way, so step by sign.
    const float du = uv.max.x >= uv.min.x ? 1.0f : -1.0f;
    const float dv = uv.max.y >= uv.min.y ? 1.0f : -1.0f;
    const float us[4] = {uv.min.x, uv.min.x + du * uvBorder.left, uv.max.x - du * uvBorder.right, uv.max.x};
    // With v from 0.25 down to 0 and borders of 0.05, the steps are 0.25, 0.20, 0.05 and 0.
    const float vs[4] = {uv.min.y, uv.min.y + dv * uvBorder.bottom, uv.max.y - dv * uvBorder.top, uv.max.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Columns and rows without extent, such as those of a zero border, add no quad.
            if (xs[col + 1] - xs[col] <= 0.0f || ys[row + 1] - ys[row] <= 0.0f) {
                continue;
            }
            const UIRect cell{{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}};
            const UIRect cellUv{{us[col], vs[row]}, {us[col + 1], vs[row + 1]}};
            AppendSimple(cell, cellUv, brush, out);
        }
    }
}

void AppendFilled(const UIRect& rect, const UIRect& uv, FillMethod method, float amount, bool clockwise,
                  const Brush& brush, std::vector<LocalQuad>& out) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) {
        return;
    }
    switch (method) {
        case FillMethod::Horizontal: {
            const UIRect part{rect.min, {rect.min.x + rect.width() * amount, rect.max.y}};
            // The corners come from the part but the coordinates from the full rectangle, so an
            // amount of 0.25 shows the left quarter of the picture unstretched.
            out.push_back(MakeQuad(Corners(part), rect, uv, brush));
            break;
        }
        case FillMethod::Vertical: {
            const UIRect part{rect.min, {rect.max.x, rect.min.y + rect.height() * amount}};
            out.push_back(MakeQuad(Corners(part), rect, uv, brush));
            break;
        }
        case FillMethod::Radial360:
            AppendRadial(rect, uv, amount, clockwise, brush, out);
            break;
    }
}

}  // namespace engine::ui::geometry

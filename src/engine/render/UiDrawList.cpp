/*
 * Gathers the UI's quads into one vertex list, plus batches that each name a run of it. A quad
 * joins the last batch only if texture and scissor both match; otherwise a new batch starts, which
 * keeps the drawing order. The scissor in force is the top of a stack and is copied into the
 * batch.
 */
#include "engine/render/UiDrawList.h"

#include <algorithm>

namespace engine {

void UiDrawList::Clear() {
    _vertices.clear();
    _batches.clear();
    // A push left without its pop does not clip what is added after this.
    _scissors.clear();
}

void UiDrawList::AddRect(const UiRect& rect, glm::vec4 color, std::shared_ptr<const Texture> texture,
                         const UiRect& uv) {
    const float x1 = rect.x + rect.width;
    const float y1 = rect.y + rect.height;
    const float u1 = uv.x + uv.width;
    const float v1 = uv.y + uv.height;
    AddQuad({glm::vec2(rect.x, rect.y), {x1, rect.y}, {x1, y1}, {rect.x, y1}},
            {glm::vec2(uv.x, uv.y), {u1, uv.y}, {u1, v1}, {uv.x, v1}}, color, std::move(texture));
}

void UiDrawList::AddQuad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs,
                         glm::vec4 color, std::shared_ptr<const Texture> texture) {
    std::optional<UiRect> scissor;
    if (!_scissors.empty()) {
        scissor = _scissors.back();
    }
    auto sameScissor = [&](const Batch& b) {
        return b.scissor.has_value() == scissor.has_value() &&
               (!scissor || (b.scissor->x == scissor->x && b.scissor->y == scissor->y &&
                             b.scissor->width == scissor->width && b.scissor->height == scissor->height));
    };
    // The texture is compared first and moved only when a new batch takes it.
    if (_batches.empty() || _batches.back().texture != texture || !sameScissor(_batches.back())) {
        _batches.push_back({std::move(texture), scissor, _vertices.size(), 0});
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (int i : {0, 1, 2, 0, 2, 3}) {
        _vertices.push_back({corners[i], uvs[i], color});
    }
    _batches.back().vertexCount += 6;
}

void UiDrawList::PushScissor(const UiRect& rect) {
    UiRect r = rect;
    if (!_scissors.empty()) {
        const UiRect& o = _scissors.back();
        const float x0 = std::max(r.x, o.x);
        const float y0 = std::max(r.y, o.y);
        const float x1 = std::min(r.x + r.width, o.x + o.width);
        const float y1 = std::min(r.y + r.height, o.y + o.height);
        // Spans 0 to 100 and 50 to 150 leave 50 to 100. Rectangles that do not meet give a size of
        // zero, not a negative one, and are still pushed so that the matching pop removes the
        // right entry.
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    _scissors.push_back(r);
}

void UiDrawList::PopScissor() {
    if (!_scissors.empty()) {
        _scissors.pop_back();
    }
}

}  // namespace engine

#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Texture;

// A rectangle in screen pixels: origin at the top-left corner, y down.
struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

struct UiVertex {
    glm::vec2 position;  // pixels, top-left origin
    glm::vec2 uv;        // 0..1, v from the top of the texture
    glm::vec4 color;     // multiplies the texture; straight (not premultiplied) alpha
};

// What the UI toolkit hands the renderer each frame: textured, coloured quads
// in screen pixels, drawn in the order they were added (painter's order) over
// the finished world picture, optionally clipped to a scissor rectangle.
// Quads without a texture are plain colour.
class UiDrawList {
  public:
    // Consecutive quads with the same texture and scissor share one batch.
    struct Batch {
        std::shared_ptr<const Texture> texture;  // nullptr: plain colour
        std::optional<UiRect> scissor;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
    };

    void Clear();

    void AddRect(const UiRect& rect, glm::vec4 color, std::shared_ptr<const Texture> texture = nullptr,
                 const UiRect& uv = {0.0f, 0.0f, 1.0f, 1.0f});
    // Any four corners (rotated or skewed quads) in order around the quad,
    // either way round: the UI is drawn without face culling.
    void AddQuad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs,
                 glm::vec4 color, std::shared_ptr<const Texture> texture = nullptr);

    // Clips what follows to the rectangle (intersected with the current one).
    void PushScissor(const UiRect& rect);
    void PopScissor();

    const std::vector<UiVertex>& vertices() const { return _vertices; }
    const std::vector<Batch>& batches() const { return _batches; }
    bool empty() const { return _vertices.empty(); }

  private:
    std::vector<UiVertex> _vertices;  // six per quad (two triangles)
    std::vector<Batch> _batches;
    std::vector<UiRect> _scissors;
};

}  // namespace engine

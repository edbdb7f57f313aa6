#pragma once

#include <array>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

namespace engine::ui {

// A quad in a widget's own space (UI units). Corners run bottom-left,
// top-left, top-right, bottom-right; a corner may repeat (radial fills make
// triangles that way). uvs index the image with v down.
struct LocalQuad {
    std::array<glm::vec2, 4> positions{};
    std::array<glm::vec2, 4> uvs{};
    glm::vec4 color{1.0f};
    std::shared_ptr<const Texture> texture;  // null: plain colour
};

// One quad of the finished UI draw list, back to front. Positions are platform
// pixels (origin top-left, y down) so the renderer can use them as they are.
struct UIDrawQuad {
    std::array<glm::vec2, 4> positions{};
    std::array<glm::vec2, 4> uvs{};
    glm::vec4 color{1.0f};  // straight alpha, multiplied with the image
    std::shared_ptr<const Texture> texture;
    int depth = 0;
    bool clipped = false;
    glm::vec4 clipRect{0.0f};  // x0, y0, x1, y1 in platform pixels, when clipped
};

}  // namespace engine::ui

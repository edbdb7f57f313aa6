/*
 * Rasterises a string into a texture and adds it to the draw list as a single centred rectangle.
 * The colour is split: red, green and blue go into the image, while alpha is applied by the
 * rectangle's tint.
 */
#include "engine/ui/DrawListText.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/TextRasterizer.h"

namespace engine::ui {

void AddCentredText(UiDrawList& out, TextRasterizer& text, std::string_view s, float pixelSize,
                    glm::vec2 centre, float maxWidth, glm::vec4 color) {
    if (s.empty()) {
        return;
    }
    const glm::u8vec3 rgb(static_cast<std::uint8_t>(color.r * 255.0f),
                          static_cast<std::uint8_t>(color.g * 255.0f),
                          static_cast<std::uint8_t>(color.b * 255.0f));
    const std::shared_ptr<const Texture> image =
        text.Rasterize(s, static_cast<int>(std::lround(pixelSize)), rgb, TextAlignment::Center);
    if (!image) {
        return;
    }
    glm::vec2 size(image->width(), image->height());
    // An image 400 by 40 with maxWidth 200 is drawn 200 by 20; a maxWidth of 0 or less means no
    // limit.
    if (maxWidth > 0.0f && size.x > maxWidth) {
        size *= maxWidth / size.x;
    }
    out.AddRect({centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y},
                {1.0f, 1.0f, 1.0f, color.a}, image);
}

}  // namespace engine::ui

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/gtc/type_precision.hpp>

#include "engine/ui/TextAlignment.h"
#include "engine/ui/Widget.h"

namespace engine {
class Texture;
}

namespace engine::ui {

// What a label does with text larger than its rectangle.
enum class TextOverflow {
    ShrinkContent,  // smaller font until it fits
    ClampContent,   // cut at the rectangle's edges
    ResizeFreely,   // the rectangle takes the text's size
};

// A widget that draws text. The text may carry colour markup ("[FFC000]12[-]",
// see TextMarkup.h). The widget's colour is the colour of unmarked text; its
// final alpha fades all of it. fontSize is in UI units.
class Label : public Widget {
  public:
    const std::string& text() const { return _text; }
    void SetText(std::string text);
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { Assign(_fontSize, size > 0 ? size : 1); }
    TextAlignment alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { Assign(_alignment, alignment); }
    TextOverflow overflow() const { return _overflow; }
    void SetOverflow(TextOverflow overflow) { Assign(_overflow, overflow); }

    void AppendGeometry(const GeometryContext& context, std::vector<LocalQuad>& out) override;

  private:
    // The image for a size and colour, asked of the rasterizer only when the
    // text, size, colour, alignment or the rasterizer's language changed
    // since the label last drew it (a label drawn every frame then costs no
    // lookup). Two are kept: the full size and the one shrunk to fit.
    std::shared_ptr<const Texture> Image(TextRasterizer& text, int pixelSize, glm::u8vec3 color);
    struct Shown {
        std::shared_ptr<const Texture> image;
        const TextRasterizer* rasterizer = nullptr;
        std::uint64_t generation = 0;
        std::uint64_t textVersion = 0;
        int pixelSize = 0;
        glm::u8vec3 color{0};
        TextAlignment alignment = TextAlignment::Left;
    };

    std::string _text;
    std::uint64_t _textVersion = 1;
    Shown _shown[2];
    int _fontSize = 32;
    TextAlignment _alignment = TextAlignment::Center;
    TextOverflow _overflow = TextOverflow::ShrinkContent;
};

}  // namespace engine::ui

/*
 * Turns a string into one textured quad. AppendGeometry picks a pixel size from the font size and
 * the screen scale, gets an image through Image, applies the overflow mode and places the result
 * in the widget's rectangle. Image keeps recent results in two slots, and SetText makes them stale
 * by raising a version number.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/SpriteGeometry.h"
#include "engine/ui/TextRasterizer.h"

namespace engine::ui {
namespace {

glm::u8vec3 ToBytes(glm::vec4 c) {
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

// Horizontal start of content of width w inside rect.
float AlignedX(const UIRect& rect, float w, TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Left:
            return rect.min.x;
        case TextAlignment::Center:
            return rect.center().x - w * 0.5f;
        case TextAlignment::Right:
            return rect.max.x - w;
    }
    return rect.min.x;
}

}  // namespace

void Label::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        ++_textVersion;
        GeometryChanged();
    }
}

std::shared_ptr<const Texture> Label::Image(TextRasterizer& text, int pixelSize, glm::u8vec3 color) {
    for (const Shown& shown : _shown) {
        // Comparing version numbers avoids comparing strings. An unused slot has text version 0
        // while the label starts at 1, so it cannot match.
        if (shown.rasterizer == &text && shown.generation == text.generation() &&
            shown.textVersion == _textVersion && shown.pixelSize == pixelSize && shown.color == color &&
            shown.alignment == _alignment) {
            return shown.image;
        }
    }
    std::shared_ptr<const Texture> image = text.Rasterize(_text, pixelSize, color, _alignment);
    // Into the slot not used last (the other one holds the size just asked for).
    Shown& slot =
        _shown[0].textVersion == _textVersion && _shown[0].pixelSize != pixelSize ? _shown[1] : _shown[0];
    // With 48 px asked first and 30 px after shrinking, 48 lands in slot 0 and 30 in slot 1, so
    // the next frame finds both. A null image is stored too, and is not asked for again while the
    // key holds.
    slot = {image, &text, text.generation(), _textVersion, pixelSize, color, _alignment};
    return image;
}

void Label::AppendGeometry(const GeometryContext& context, std::vector<LocalQuad>& out) {
    if (context.text == nullptr || _text.empty() || context.pixelsPerUnit <= 0.0f) {
        return;
    }
    const float ppu = context.pixelsPerUnit;
    const glm::u8vec3 color = ToBytes(this->color());
    int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(_fontSize) * ppu)));
    std::shared_ptr<const Texture> image = Image(*context.text, pixelSize, color);
    if (image == nullptr) {
        return;
    }
    glm::vec2 textSize = glm::vec2(image->width(), image->height()) / ppu;
    if (_overflow == TextOverflow::ShrinkContent && (textSize.x > width() || textSize.y > height())) {
        const float fit = std::min(width() / textSize.x, height() / textSize.y);
        // A text of 200 by 50 units in a rectangle of 150 by 60 gives a fit of 0.75, so 32 px
        // becomes 24. Rounding down keeps the font from ending above the fit, except that 1 px is
        // the least.
        pixelSize = std::max(1, static_cast<int>(std::floor(static_cast<float>(pixelSize) * fit)));
        image = Image(*context.text, pixelSize, color);
        if (image == nullptr) {
            return;
        }
        textSize = glm::vec2(image->width(), image->height()) / ppu;
    }
    if (_overflow == TextOverflow::ResizeFreely) {
        // This has to come before localRect is read below, so that the quad is placed in the
        // resized rectangle.
        SetSize(textSize);
    }
    const UIRect rect = localRect();
    const float x = AlignedX(rect, textSize.x, _alignment);
    const float y = rect.center().y - textSize.y * 0.5f;
    const UIRect textRect{{x, y}, {x + textSize.x, y + textSize.y}};
    const UIRect uv{{0.0f, 1.0f}, {1.0f, 0.0f}};
    UIRect shown = textRect;
    if (_overflow == TextOverflow::ClampContent) {
        shown.min = glm::max(textRect.min, rect.min);
        shown.max = glm::min(textRect.max, rect.max);
        if (shown.width() <= 0.0f || shown.height() <= 0.0f) {
            return;
        }
    }
    // The brush is white because the image was already rasterized in the label's colour.
    const geometry::Brush brush{{1.0f, 1.0f, 1.0f, 1.0f}, image};
    // Taking the coordinates from the uncut text rectangle crops the text instead of squeezing it:
    // 200 units of left-aligned text cut to 150 show u from 0 to 0.75.
    const UIRect shownUv{geometry::UvAt(textRect, uv, shown.min), geometry::UvAt(textRect, uv, shown.max)};
    geometry::AppendSimple(shown, shownUv, brush, out);
}

}  // namespace engine::ui

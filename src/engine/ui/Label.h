#pragma once

#include <string>

#include "engine/ui/TextAlignment.h"
#include "engine/ui/Widget.h"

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
    void SetText(std::string text) { _text = std::move(text); }
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size > 0 ? size : 1; }
    TextAlignment alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    TextOverflow overflow() const { return _overflow; }
    void SetOverflow(TextOverflow overflow) { _overflow = overflow; }

    void AppendGeometry(const GeometryContext& context, std::vector<LocalQuad>& out) override;

  private:
    std::string _text;
    int _fontSize = 32;
    TextAlignment _alignment = TextAlignment::Center;
    TextOverflow _overflow = TextOverflow::ShrinkContent;
};

}  // namespace engine::ui

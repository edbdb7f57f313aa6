#pragma once

namespace engine::ui {

class TextRasterizer;

// What widgets need while they turn themselves into quads.
struct GeometryContext {
    float pixelsPerUnit = 1.0f;
    TextRasterizer* text = nullptr;  // null when no text service exists
};

}  // namespace engine::ui

#pragma once

#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/UiDrawList.h"

namespace engine::ui {

class TextRasterizer;

// Text laid straight into a draw list, for the platform's own overlays that have no widgets:
// centred on `centre` (screen pixels), at `pixelSize`, shrunk evenly when it is wider than
// `maxWidth`. Nothing for an empty text or when no font could be opened.
void AddCentredText(UiDrawList& out, TextRasterizer& text, std::string_view s, float pixelSize,
                    glm::vec2 centre, float maxWidth, glm::vec4 color);

}  // namespace engine::ui

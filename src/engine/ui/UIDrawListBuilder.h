#pragma once

#include <vector>

#include "engine/render/UiDrawList.h"
#include "engine/ui/GeometryContext.h"
#include "engine/ui/UIQuad.h"

namespace engine::ui {

class UIRoot;

// Turns a UI tree into its back-to-front quads in platform pixels: widgets
// in depth order, each one's quads moved from its own space to the screen,
// alpha multiplied down the widget chain, clipping panels turned into
// scissor rectangles.
std::vector<UIDrawQuad> BuildDrawList(const UIRoot& root, const GeometryContext& context);
// The same quads as the renderer takes them (clears out first).
void FillRenderList(const std::vector<UIDrawQuad>& quads, UiDrawList& out);

}  // namespace engine::ui

#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/UiDrawList.h"
#include "engine/ui/GeometryContext.h"
#include "engine/ui/UIQuad.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class UIRoot;
class Widget;

// Turns a UI tree into its back-to-front quads in platform pixels: widgets
// in depth order, each one's quads moved from its own space to the screen,
// alpha multiplied down the widget chain, clipping panels turned into
// scissor rectangles. One walk of the tree gathers each widget with its final
// alpha and clipping (and re-applies the anchors, parents before children);
// the lists are kept between frames, so a layout allocates nothing once the
// UI has reached its size.
class UIDrawListBuilder {
  public:
    // Re-applies every active widget's anchor and fills `out` (cleared first).
    void Build(const UIRoot& root, const GeometryContext& context, std::vector<UIDrawQuad>& out);

  private:
    struct Entry {
        Widget* widget;
        float alpha;  // final alpha
        bool clipped;
        glm::vec4 clip;  // x0, y0, x1, y1 in platform pixels, when clipped
    };
    // Where the walk stands: the final alpha of the nearest widget above (if
    // any) and the clipping of the panels above.
    struct Above {
        bool hasWidget = false;
        float alpha = 1.0f;
        bool clipped = false;
        glm::vec4 clip{0.0f};
    };

    void Collect(const UIRoot& root, const GameObject& object, const Above& above);

    std::vector<Entry> _entries;
    std::vector<LocalQuad> _local;
};

// The quads as the renderer takes them (clears out first).
void FillRenderList(const std::vector<UIDrawQuad>& quads, UiDrawList& out);

}  // namespace engine::ui

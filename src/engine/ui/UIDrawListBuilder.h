#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/UiDrawList.h"
#include "engine/ui/GeometryContext.h"
#include "engine/ui/UIQuad.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Panel;
class UIRoot;
class Widget;

// Turns a UI tree into its back-to-front quads in platform pixels: widgets
// in depth order, each one's quads moved from its own space to the screen,
// alpha multiplied down the widget chain, clipping panels turned into
// scissor rectangles; on the way it re-applies the anchors, parents before
// children. The tree's shape (which objects, widgets and panels are live) is
// walked only when the world's structure changed; each layout then runs
// over that list, and the lists keep their storage, so a layout allocates
// nothing once the UI has reached its size.
//
// The quads of the last build stay in the list: a widget's quads are made
// again only when something they come from changed (its world matrix, its
// quads in its own space, its final alpha or clipping, the depth order, the
// screen), so a HUD where one thing moves costs that one thing's quads.
class UIDrawListBuilder {
  public:
    // Re-applies every active widget's anchor and brings `out` (the list this
    // builder filled last time) up to date. Returns whether any quad changed.
    bool Build(const UIRoot& root, const GeometryContext& context, std::vector<UIDrawQuad>& out);
    // The enabled widgets of the last build, back to front, while the tree
    // they came from is unchanged (for hit tests); false when stale.
    bool CurrentDrawOrder(const UIRoot& root, const std::vector<Widget*>*& order) const;

  private:
    // An active object of the tree, in depth-first order.
    struct Node {
        const GameObject* object;
        int parent;                 // index of the node above, -1 for the root
        const Widget* firstWidget;  // the object's first widget, enabled or not (it carries the alpha down)
        const Panel* panel;         // the object's first panel, which may clip what is under it
        int firstEntry, endEntry;   // its enabled widgets in _entries
        // Worked out at each layout: what the objects below see above them.
        bool hasWidget;
        float alpha;
        bool clipped;
        glm::vec4 clip;
    };
    // What a widget's quads in the list were made from; the same again makes the same quads.
    struct Made {
        std::uint64_t world = 0;     // the widget's Transform::worldVersion
        std::uint64_t geometry = 0;  // its Widget::geometryVersion
        float alpha = 0.0f;
        bool clipped = false;
        glm::vec4 clip{0.0f};
        bool operator==(const Made&) const = default;
    };
    struct Entry {
        Widget* widget;
        float alpha;  // final alpha
        bool clipped;
        glm::vec4 clip;  // x0, y0, x1, y1 in platform pixels, when clipped
        int depth;       // the depth the order was sorted by
        // Its quads in the list: where they start, how many, and what from.
        bool inList;
        std::size_t firstQuad;
        std::size_t quadCount;
        Made made;
    };
    // Everything every quad's pixels depend on: the root's placement and the screen.
    struct View {
        std::uint64_t rootWorld = 0;
        glm::ivec2 screen{0};
        float pixelsPerUnit = 0.0f;
        bool operator==(const View&) const = default;
    };

    void Walk(const GameObject& object, int parent);
    bool Refresh(const UIRoot& root);
    void Place(const UIRoot& root);
    bool SortIfNeeded(bool structureChanged);
    void MakeQuads(const UIRoot& root, const Entry& entry, const std::vector<LocalQuad>& local,
                   UIDrawQuad* at) const;

    const UIRoot* _root = nullptr;
    std::uint64_t _structure = 0;
    View _view;
    const std::vector<UIDrawQuad>* _out = nullptr;  // the list filled last time, and its length then
    std::size_t _outSize = 0;
    std::vector<Node> _nodes;
    std::vector<Entry> _entries;
    std::vector<int> _order;  // entries back to front
    std::vector<Widget*> _drawOrder;
};

// The quads as the renderer takes them (clears out first).
void FillRenderList(const std::vector<UIDrawQuad>& quads, UiDrawList& out);

}  // namespace engine::ui

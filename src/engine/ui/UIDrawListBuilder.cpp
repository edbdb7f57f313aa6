/*
 * Brings a list of screen quads up to date with a UI tree while redoing as little as possible.
 * Refresh flattens the tree into nodes and entries when its structure changed, Place then carries
 * alpha and clipping down the nodes, and SortIfNeeded restores the depth order. Build runs these
 * in that order and walks the sorted entries, keeping, overwriting or rewriting each widget's
 * quads. The steps share the node and entry vectors through indices, and the entries also remember
 * where their quads lie in the caller's list. FillRenderList hands the finished quads to the
 * renderer.
 */
#include "engine/ui/UIDrawListBuilder.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITree.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

// From an object's own plane to platform pixels: one matrix per object (its
// world matrix into the root's space), applied to each corner.
struct ToPlatform {
    const UIRoot& root;
    glm::mat4 toRoot;
    // Combines both matrices once, so each corner costs a single transform. The matrices are
    // captured here, so build it only after the anchors that may move the object have been
    // applied.
    ToPlatform(const UIRoot& r, const Transform& from)
        : root(r), toRoot(r.transform().worldToLocalMatrix() * from.localToWorldMatrix()) {}
    glm::vec2 operator()(glm::vec2 local) const {
        const glm::vec2 units(toRoot * glm::vec4(local, 0.0f, 1.0f));
        return root.FlipY(root.UnitsToPixel(units));
    }
};

// A clipping panel's rectangle in platform pixels.
glm::vec4 PanelRect(const UIRoot& root, const GameObject& object, const Panel& panel) {
    const UIRect r = panel.localRect();
    const ToPlatform toPlatform(root, object.transform());
    const glm::vec2 a = toPlatform(r.min);
    const glm::vec2 b = toPlatform(r.max);
    // The mapping to pixels can turn an axis over, so the corners are sorted again to give x0, y0,
    // x1, y1 with the smaller values first.
    return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

// Appends the object before its children, so a parent's index is lower than its children's and
// Place can work in one forward pass. An inactive object drops its whole subtree.
void UIDrawListBuilder::Walk(const GameObject& object, int parent) {
    if (!object.activeInHierarchy()) {
        return;
    }
    const int index = static_cast<int>(_nodes.size());
    // This reference is good only until the next emplace_back; the recursion below grows _nodes,
    // which is why nodes refer to each other by index.
    Node& node = _nodes.emplace_back();
    node.object = &object;
    node.parent = parent;
    node.firstWidget = nullptr;
    node.panel = nullptr;
    node.firstEntry = static_cast<int>(_entries.size());
    object.ForEachComponent<Widget>([&](Widget& w) {
        Node& self = _nodes[static_cast<std::size_t>(index)];
        if (self.firstWidget == nullptr) {
            self.firstWidget = &w;
        }
        if (self.panel == nullptr) {
            self.panel = dynamic_cast<const Panel*>(&w);
        }
        if (w.enabled()) {
            // Only enabled widgets get an entry. inList starts false, as a new entry has no quads
            // in the list yet.
            _entries.push_back({&w, 1.0f, false, glm::vec4(0.0f), 0, false, 0, 0, Made{}});
        }
    });
    _nodes[static_cast<std::size_t>(index)].endEntry = static_cast<int>(_entries.size());
    for (const auto& child : object.children()) {
        Walk(*child, index);
    }
}

bool UIDrawListBuilder::Refresh(const UIRoot& root) {
    const std::uint64_t structure = root.world().structureVersion();
    // The nodes and entries hold plain pointers into the tree, so they may be used only while the
    // root and its structure version are the ones they were collected from.
    if (&root == _root && structure == _structure) {
        return false;
    }
    _root = &root;
    _structure = structure;
    _nodes.clear();
    _entries.clear();
    Walk(root.gameObject(), -1);
    return true;
}

// Runs on each build, as alpha, anchors and clipping can change without a change of structure. A
// parent's node is finished before its children read it.
void UIDrawListBuilder::Place(const UIRoot& root) {
    for (Node& node : _nodes) {
        // What this object sees above it: its parent's view of the chain.
        bool hasWidget = false;
        float alpha = 1.0f;
        bool clipped = false;
        glm::vec4 clip(0.0f);
        if (node.parent >= 0) {
            const Node& above = _nodes[static_cast<std::size_t>(node.parent)];
            hasWidget = above.hasWidget;
            alpha = above.alpha;
            clipped = above.clipped;
            clip = above.clip;
        }
        // The object's own widgets, each with its anchor applied first.
        for (int e = node.firstEntry; e < node.endEntry; ++e) {
            Entry& entry = _entries[static_cast<std::size_t>(e)];
            // Anchors go first because the panel rectangle below and the quads made later read the
            // transforms they may move.
            entry.widget->UpdateAnchor();
            // Multiplies by the chain above the object, not by other widgets on it: under a chain
            // alpha of 0.5, a widget of 0.8 ends at 0.4.
            entry.alpha = hasWidget ? alpha * entry.widget->alpha() : entry.widget->alpha();
            // Takes the clip from above, before this object's panel is added, so a panel does not
            // clip widgets on its own object.
            entry.clipped = clipped;
            entry.clip = clipped ? clip : glm::vec4(0.0f);
        }
        // What the objects below see: this object's first widget (enabled or
        // not, as Widget::finalAlpha takes it) and its clipping panel.
        if (node.firstWidget != nullptr) {
            alpha = hasWidget ? alpha * node.firstWidget->alpha() : node.firstWidget->alpha();
            hasWidget = true;
        }
        if (node.panel != nullptr && node.panel->enabled() && node.panel->clipping()) {
            const glm::vec4 rect = PanelRect(root, *node.object, *node.panel);
            // Nested panels clip to their overlap: (0, 0, 100, 50) with (40, 20, 200, 80) gives
            // (40, 20, 100, 50).
            clip = clipped ? glm::vec4(glm::max(glm::vec2(clip), glm::vec2(rect)),
                                       glm::min(glm::vec2(clip.z, clip.w), glm::vec2(rect.z, rect.w)))
                           : rect;
            clipped = true;
        }
        node.hasWidget = hasWidget;
        node.alpha = alpha;
        node.clipped = clipped;
        node.clip = clip;
    }
}

bool UIDrawListBuilder::SortIfNeeded(bool structureChanged) {
    bool sorted = !structureChanged;
    for (std::size_t e = 0; sorted && e < _entries.size(); ++e) {
        // Compares with the depth used in the last sort, so a changed depth counts even if the
        // order would stay the same. Build then remakes the list, which also renews the depth
        // stored in each quad; Made does not track it.
        sorted = _entries[e].depth == _entries[e].widget->depth();
    }
    if (sorted) {
        return false;
    }
    _order.resize(_entries.size());
    for (std::size_t i = 0; i < _order.size(); ++i) {
        _entries[i].depth = _entries[i].widget->depth();
        _order[i] = static_cast<int>(i);
    }
    tree::SortByDepth(_order, [this](int e) { return _entries[static_cast<std::size_t>(e)].depth; });
    _drawOrder.clear();
    for (int e : _order) {
        _drawOrder.push_back(_entries[static_cast<std::size_t>(e)].widget);
    }
    return true;
}

// Writes local.size() quads from `at` on, so the caller must have sized the list for them first.
void UIDrawListBuilder::MakeQuads(const UIRoot& root, const Entry& entry, const std::vector<LocalQuad>& local,
                                  UIDrawQuad* at) const {
    const Widget& widget = *entry.widget;
    const ToPlatform toPlatform(root, widget.transform());
    for (const LocalQuad& q : local) {
        UIDrawQuad& d = *at++;
        for (std::size_t i = 0; i < 4; ++i) {
            d.positions[i] = toPlatform(q.positions[i]);
        }
        d.uvs = q.uvs;
        d.color = {glm::vec3(q.color), q.color.a * entry.alpha};
        d.texture = q.texture;
        d.depth = widget.depth();
        d.clipped = entry.clipped;
        d.clipRect = entry.clip;
    }
}

bool UIDrawListBuilder::Build(const UIRoot& root, const GeometryContext& context,
                              std::vector<UIDrawQuad>& out) {
    const bool structureChanged = Refresh(root);
    Place(root);
    bool remake = SortIfNeeded(structureChanged);
    // Taken after Place, when the anchors have been applied.
    const View view{root.transform().worldVersion(), root.screenSize(), root.pixelsPerUnit()};
    // The kept quads are usable only in the very list they were written to. A different list, or
    // one whose length changed since, is refilled from the start.
    if (view != _view || &out != _out || out.size() != _outSize) {
        _view = view;
        remake = true;
    }
    // Until the first widget whose quads moved in the list or changed in number, kept quads stay
    // where they are; from there on every widget's quads are written afresh.
    bool rewriting = remake;
    bool changed = remake;
    if (remake) {
        out.clear();
    }
    std::size_t at = 0;
    for (int e : _order) {
        Entry& entry = _entries[static_cast<std::size_t>(e)];
        Widget& widget = *entry.widget;
        const std::vector<LocalQuad>& local = widget.Geometry(context);
        // A fully transparent widget takes no room in the list, so fading to zero changes its
        // count and shifts the widgets after it.
        const std::size_t count = local.empty() || entry.alpha <= 0.0f ? 0 : local.size();
        const Made made{widget.transform().worldVersion(), widget.geometryVersion(), entry.alpha,
                        entry.clipped, entry.clip};
        const bool inPlace = entry.inList && entry.firstQuad == at && entry.quadCount == count;
        // Same place, same count and same inputs: the quads already in the list are right. If only
        // the inputs differ, they are overwritten in place below and later widgets are left alone.
        if (!rewriting && inPlace && entry.made == made) {
            at += count;
            continue;
        }
        changed = true;
        // Say three widgets have 2, 1 and 3 quads and the second grows to 2. The list is cut to 2,
        // grows to 4 for the second widget, and the third is written again at 4, ending at 7.
        if (!rewriting && !inPlace) {
            rewriting = true;
            out.resize(at);
        }
        if (rewriting) {
            out.resize(at + count);
        }
        if (count > 0) {
            MakeQuads(root, entry, local, out.data() + at);
        }
        // Records where the quads went and what they came from, for the comparison in the next
        // build.
        entry.inList = true;
        entry.firstQuad = at;
        entry.quadCount = count;
        entry.made = made;
        at += count;
    }
    if (out.size() != at) {
        out.resize(at);
        changed = true;
    }
    _out = &out;
    _outSize = out.size();
    return changed;
}

bool UIDrawListBuilder::CurrentDrawOrder(const UIRoot& root, const std::vector<Widget*>*& order) const {
    // Before the first build _root is null, so this reports stale. On false, `order` is left as it
    // was; on true it points into the builder and its contents change with the next sort.
    if (&root != _root || root.world().structureVersion() != _structure) {
        return false;
    }
    order = &_drawOrder;
    return true;
}

void FillRenderList(const std::vector<UIDrawQuad>& quads, UiDrawList& out) {
    out.Clear();
    for (const UIDrawQuad& q : quads) {
        if (q.clipped) {
            // Turns corners into position and size: (40, 20, 100, 50) becomes (40, 20, 60, 30).
            // Each clipped quad pushes and pops its own scissor, so none carries over to the next
            // quad.
            out.PushScissor(
                {q.clipRect.x, q.clipRect.y, q.clipRect.z - q.clipRect.x, q.clipRect.w - q.clipRect.y});
        }
        out.AddQuad(q.positions, q.uvs, q.color, q.texture);
        if (q.clipped) {
            out.PopScissor();
        }
    }
}

}  // namespace engine::ui

#include "engine/ui/UIDrawListBuilder.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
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
    return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

void UIDrawListBuilder::Collect(const UIRoot& root, const GameObject& object, const Above& above) {
    if (!object.activeInHierarchy()) {
        return;
    }
    // The object's own widgets, each with its anchor applied first.
    const Widget* first = nullptr;
    const Panel* firstPanel = nullptr;
    object.ForEachComponent<Widget>([&](Widget& w) {
        if (first == nullptr) {
            first = &w;
        }
        if (firstPanel == nullptr) {
            firstPanel = dynamic_cast<const Panel*>(&w);
        }
        if (w.enabled()) {
            w.UpdateAnchor();
            const float alpha = above.hasWidget ? above.alpha * w.alpha() : w.alpha();
            _entries.push_back({&w, alpha, above.clipped, above.clip});
        }
    });
    if (object.children().empty()) {
        return;
    }
    // What the children see above them: this object's first widget (enabled
    // or not, as Widget::finalAlpha takes it) and its clipping panel.
    Above below = above;
    if (first != nullptr) {
        below.hasWidget = true;
        below.alpha = above.hasWidget ? above.alpha * first->alpha() : first->alpha();
    }
    if (firstPanel != nullptr && firstPanel->enabled() && firstPanel->clipping()) {
        const glm::vec4 rect = PanelRect(root, object, *firstPanel);
        below.clip = below.clipped ? glm::vec4(glm::max(glm::vec2(below.clip), glm::vec2(rect)),
                                               glm::min(glm::vec2(below.clip.z, below.clip.w),
                                                        glm::vec2(rect.z, rect.w)))
                                   : rect;
        below.clipped = true;
    }
    for (const auto& child : object.children()) {
        Collect(root, *child, below);
    }
}

void UIDrawListBuilder::Build(const UIRoot& root, const GeometryContext& context, std::vector<UIDrawQuad>& out) {
    _entries.clear();
    out.clear();
    Collect(root, root.gameObject(), Above{});
    tree::SortByDepth(_entries, [](const Entry& e) { return e.widget->depth(); });
    for (const Entry& entry : _entries) {
        Widget& widget = *entry.widget;
        _local.clear();
        widget.AppendGeometry(context, _local);
        if (_local.empty() || entry.alpha <= 0.0f) {
            continue;
        }
        const ToPlatform toPlatform(root, widget.transform());
        for (const LocalQuad& q : _local) {
            UIDrawQuad& d = out.emplace_back();
            for (std::size_t i = 0; i < 4; ++i) {
                d.positions[i] = toPlatform(q.positions[i]);
            }
            d.uvs = q.uvs;
            d.color = {glm::vec3(q.color), q.color.a * entry.alpha};
            d.texture = q.texture;
            d.depth = widget.depth();
            d.clipped = entry.clipped;
            d.clipRect = entry.clipped ? entry.clip : glm::vec4(0.0f);
        }
    }
}

void FillRenderList(const std::vector<UIDrawQuad>& quads, UiDrawList& out) {
    out.Clear();
    for (const UIDrawQuad& q : quads) {
        if (q.clipped) {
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

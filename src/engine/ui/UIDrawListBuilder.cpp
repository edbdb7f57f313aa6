#include "engine/ui/UIDrawListBuilder.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpace.h"
#include "engine/ui/UITree.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

glm::vec2 ToPlatform(const UIRoot& root, const Transform& from, glm::vec2 local) {
    const glm::vec2 units = space::Convert(from, local, &root.transform());
    return root.FlipY(root.UnitsToPixel(units));
}

// The intersection of every clipping panel above the widget, in platform pixels.
bool ClipRect(const UIRoot& root, const Widget& widget, glm::vec4& clip) {
    bool clipped = false;
    for (const GameObject* o = widget.gameObject().parent(); o != nullptr; o = o->parent()) {
        const Panel* panel = o->GetComponent<Panel>();
        if (panel != nullptr && panel->enabled() && panel->clipping()) {
            const UIRect r = panel->localRect();
            const glm::vec2 a = ToPlatform(root, o->transform(), r.min);
            const glm::vec2 b = ToPlatform(root, o->transform(), r.max);
            const glm::vec4 rect{glm::min(a, b), glm::max(a, b)};
            clip = clipped ? glm::vec4(glm::max(glm::vec2(clip), glm::vec2(rect)),
                                       glm::min(glm::vec2(clip.z, clip.w), glm::vec2(rect.z, rect.w)))
                           : rect;
            clipped = true;
        }
        if (o == &root.gameObject()) {
            break;
        }
    }
    return clipped;
}

}  // namespace

std::vector<UIDrawQuad> BuildDrawList(const UIRoot& root, const GeometryContext& context) {
    std::vector<UIDrawQuad> out;
    std::vector<LocalQuad> local;
    for (Widget* widget : tree::DrawOrder(root.gameObject())) {
        local.clear();
        widget->AppendGeometry(context, local);
        if (local.empty()) {
            continue;
        }
        const float alpha = widget->finalAlpha();
        if (alpha <= 0.0f) {
            continue;
        }
        glm::vec4 clip{0.0f};
        const bool clipped = ClipRect(root, *widget, clip);
        for (const LocalQuad& q : local) {
            UIDrawQuad d;
            for (std::size_t i = 0; i < 4; ++i) {
                d.positions[i] = ToPlatform(root, widget->transform(), q.positions[i]);
            }
            d.uvs = q.uvs;
            d.color = {glm::vec3(q.color), q.color.a * alpha};
            d.texture = q.texture;
            d.depth = widget->depth();
            d.clipped = clipped;
            d.clipRect = clip;
            out.push_back(std::move(d));
        }
    }
    return out;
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

/*
 * Works out a widget's opacity, rectangle, anchored placement and cached quads. SetAnchor stores a
 * rule and applies it at once; later UpdateAnchor calls apply it again only when something it
 * depends on has changed. Geometry likewise rebuilds its quads only when they are stale or the
 * drawing context differs.
 */
#include "engine/ui/Widget.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextRasterizer.h"
#include "engine/ui/UISpace.h"

namespace engine::ui {

// Multiplies up through the nearest widget above each time: 0.5 inside 0.5 inside 1 gives 0.25.
// The search starts at the parent so that the widget does not find itself.
float Widget::finalAlpha() const {
    const GameObject* parent = gameObject().parent();
    const Widget* above = parent != nullptr ? parent->GetComponentInParent<Widget>() : nullptr;
    return above != nullptr ? above->finalAlpha() * alpha() : alpha();
}

// The pivot is the local origin: a 100 x 40 widget with pivot (0.5, 0) spans (-50, 0) to (50, 40).
UIRect Widget::localRect() const {
    const glm::vec2 min = -_pivot * _size;
    return {min, min + _size};
}

void Widget::SetAnchor(GameObject& target, const EdgeOffsets& offsets) {
    WidgetAnchor anchor;
    anchor.target = &target;
    // Ties each edge to the same edge of the target, so the widget stretches with it; the offsets
    // are rounded to whole units.
    anchor.relative = {.left = 0.0f, .bottom = 0.0f, .right = 1.0f, .top = 1.0f};
    anchor.absolute = {.left = std::round(offsets.left),
                       .bottom = std::round(offsets.bottom),
                       .right = std::round(offsets.right),
                       .top = std::round(offsets.top)};
    _anchor = anchor;
    // The record of the last application does not hold the offsets, so without this reset new
    // offsets on an unchanged target would be skipped.
    _anchorApplied.reset();
    UpdateAnchor();
}

void Widget::SetAnchor(GameObject& target, glm::vec2 position, const EdgeOffsets& relative) {
    // Puts the edges half the current size either side of position. With equal left and right
    // fractions the width stays: 100 wide at x = 10 gives offsets -40 and 60, still 100 apart.
    const glm::vec2 half = _size * 0.5f;
    WidgetAnchor anchor;
    anchor.target = &target;
    anchor.relative = relative;
    anchor.absolute = {.left = position.x - half.x,
                       .bottom = position.y - half.y,
                       .right = position.x + half.x,
                       .top = position.y + half.y};
    _anchor = anchor;
    _anchorApplied.reset();
    UpdateAnchor();
}

void Widget::UpdateAnchor() {
    if (!_anchor) {
        return;
    }
    GameObject* target = _anchor->target.Get();
    if (target == nullptr) {
        return;  // the target is gone: keep the last placement
    }
    const Transform* parentSpace = transform().parent();
    const UIRect targetRect = space::TargetRect(*target);
    // Everything the result depends on apart from the anchor rule. The widget's own size, pivot
    // and position are included so that changing one of them from outside makes the anchor take
    // hold again.
    AnchorApplied applied{target,
                          target->transform().worldVersion(),
                          targetRect,
                          parentSpace,
                          parentSpace != nullptr ? parentSpace->worldVersion() : 0,
                          _pivot,
                          _size,
                          transform().localPosition()};
    if (_anchorApplied == applied) {
        return;
    }
    // Converted to the parent's space because that is where the local position is measured.
    const UIRect t = space::ConvertRect(target->transform(), targetRect, parentSpace);
    const EdgeOffsets& rel = _anchor->relative;
    const EdgeOffsets& abs = _anchor->absolute;
    // For a target from -414 to 414 with fractions 0 and 1 and offsets 20 and -20, left is -394,
    // right is 394 and the width 788.
    const float left = t.min.x + t.width() * rel.left + abs.left;
    const float right = t.min.x + t.width() * rel.right + abs.right;
    const float bottom = t.min.y + t.height() * rel.bottom + abs.bottom;
    const float top = t.min.y + t.height() * rel.top + abs.top;
    // The size must be set before the position, whose pivot term uses it: with pivot 0.5 the x
    // above is -394 + 394 = 0. The old z is kept.
    Assign(_size, glm::vec2(right - left, top - bottom));
    const glm::vec3 old = transform().localPosition();
    transform().SetLocalPosition({left + _pivot.x * _size.x, bottom + _pivot.y * _size.y, old.z});
    // The inputs as they were before this application, the outputs as it left them: a target
    // that this very placement moved (one under the widget) is followed again next time.
    applied.size = _size;
    applied.localPosition = transform().localPosition();
    _anchorApplied = applied;
}

// Adds no quads, so with this body Geometry returns an empty list.
void Widget::AppendGeometry(const GeometryContext& context, std::vector<LocalQuad>& out) {
    (void)context;
    (void)out;
}

// The returned reference is to the widget's own list, which the next rebuild overwrites in place.
const std::vector<LocalQuad>& Widget::Geometry(const GeometryContext& context) {
    // The rasterizer's generation is part of the cache key, so quads made under an earlier one are
    // not reused; no rasterizer counts as 0.
    const std::uint64_t generation = context.text != nullptr ? context.text->generation() : 0;
    if (_geometryStale || context.pixelsPerUnit != _geometryScale || context.text != _geometryText ||
        generation != _geometryTextGeneration) {
        _geometry.clear();
        AppendGeometry(context, _geometry);
        // A setter called while the quads were made (a label taking its text's size) is in them.
        _geometryStale = false;
        _geometryScale = context.pixelsPerUnit;
        _geometryText = context.text;
        _geometryTextGeneration = generation;
        // Moves only on a rebuild, so comparing it with a remembered value shows whether the quads
        // were made again.
        ++_geometryVersion;
    }
    return _geometry;
}

}  // namespace engine::ui

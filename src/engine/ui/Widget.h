#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/EdgeOffsets.h"
#include "engine/ui/GeometryContext.h"
#include "engine/ui/UIQuad.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/WidgetAnchor.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

// A rectangle of the UI. Its place is the object's transform: local position
// in UI units relative to the parent, x right and y up, origin of the UI root
// at the screen centre. The rectangle spans size around the pivot (0,0 the
// bottom-left corner, 0.5,0.5 the centre). A plain widget draws nothing; it
// groups, fades and anchors its children and may take touches.
class Widget : public Component {
  public:
    glm::vec2 size() const { return _size; }
    float width() const { return _size.x; }
    float height() const { return _size.y; }
    void SetSize(glm::vec2 size) { Assign(_size, size); }
    void SetWidth(float width) { Assign(_size.x, width); }
    void SetHeight(float height) { Assign(_size.y, height); }

    glm::vec2 pivot() const { return _pivot; }
    void SetPivot(glm::vec2 pivot) { Assign(_pivot, pivot); }

    // Higher depth draws later and wins touches.
    int depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }

    glm::vec4 color() const { return _color; }
    void SetColor(glm::vec4 color) {
        // The quads carry the colour; the alpha is applied when the draw list is made.
        if (glm::vec3(color) != glm::vec3(_color)) {
            GeometryChanged();
        }
        _color = color;
    }
    float alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    // Own alpha times the final alpha of the nearest widget above (panels
    // included), so fading a view fades everything in it.
    float finalAlpha() const;

    // Whether the widget's rectangle takes touches (the hit area).
    bool touchable() const { return _touchable; }
    void SetTouchable(bool touchable) { _touchable = touchable; }

    // The rectangle in the object's own space.
    UIRect localRect() const;

    // Each edge at the same edge of the target plus an offset, rounded to a
    // whole unit (left to target left + left, ..., top to target top + top).
    void SetAnchor(GameObject& target, const EdgeOffsets& offsets);
    // The rectangle keeps its present size, centred on position; relative gives
    // each edge's anchor point on the target (0..1), position and size the
    // absolute offsets.
    void SetAnchor(GameObject& target, glm::vec2 position, const EdgeOffsets& relative);
    void ClearAnchor() {
        _anchor.reset();
        _anchorApplied.reset();
    }
    bool isAnchored() const { return _anchor.has_value(); }
    const std::optional<WidgetAnchor>& anchor() const { return _anchor; }
    // Re-applies the anchor now; the UI system also does so every late frame,
    // which follows both a moving target and a resized screen.
    void UpdateAnchor();

    // Appends the widget's quads in its own space, in the widget's colour at
    // full alpha (the chain's alpha is applied when the draw list is made).
    virtual void AppendGeometry(const GeometryContext& context, std::vector<LocalQuad>& out);
    // The same quads, kept from the last time and made again only when
    // something they depend on changed (a setter of this widget, the screen's
    // scale, the language of the text): a HUD that stands still costs no
    // geometry per frame.
    const std::vector<LocalQuad>& Geometry(const GeometryContext& context);
    // Changes each time Geometry makes the quads again (the draw list keeps
    // what it made from them until then).
    std::uint64_t geometryVersion() const { return _geometryVersion; }

  protected:
    bool WantsUpdates() const override { return false; }
    // Subclasses call this from every setter that changes their quads.
    void GeometryChanged() { _geometryStale = true; }
    template <class T>
    void Assign(T& field, const T& value) {
        if (field != value) {
            field = value;
            GeometryChanged();
        }
    }

  private:
    glm::vec2 _size{100.0f, 100.0f};
    glm::vec2 _pivot{0.5f, 0.5f};
    int _depth = 0;
    glm::vec4 _color{1.0f};
    bool _touchable = false;
    std::optional<WidgetAnchor> _anchor;
    // What the anchor was last applied from and what it set: while all of it
    // is as it was, applying it again would set the same values, so it is skipped.
    struct AnchorApplied {
        const GameObject* target;
        std::uint64_t targetWorld;
        UIRect targetRect;
        const Transform* parent;
        std::uint64_t parentWorld;
        glm::vec2 pivot;
        glm::vec2 size;
        glm::vec3 localPosition;
        bool operator==(const AnchorApplied&) const = default;
    };
    std::optional<AnchorApplied> _anchorApplied;
    std::vector<LocalQuad> _geometry;
    bool _geometryStale = true;
    float _geometryScale = 0.0f;
    const TextRasterizer* _geometryText = nullptr;
    std::uint64_t _geometryTextGeneration = 0;
    std::uint64_t _geometryVersion = 0;
};

}  // namespace engine::ui

#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Widget;
}
}  // namespace engine

namespace duskveil {

// The base of every view and of most small UI parts: reaches the widget and
// transform of its object through plain properties, so screen code reads like
// layout ("X", "Alpha", "Active") instead of transform arithmetic.
class UIElement : public engine::Component {
  public:
    // Takes the widget of the object, once (the transform is always at hand).
    void Init();
    engine::ui::Widget* Widget();

    // Local rotation about the screen's z axis, in degrees; x and y rotation stay.
    virtual float Angle();
    virtual void SetAngle(float degrees);
    // x of the local scale; setting it scales all three axes alike.
    virtual float Scale();
    virtual void SetScale(float scale);
    // Local position; setting it changes x and y and keeps z (the draw layer).
    virtual glm::vec3 Position();
    virtual void SetPosition(glm::vec3 position);
    virtual float X();
    virtual void SetX(float x);
    virtual float Y();
    virtual void SetY(float y);
    // The widget's size in UI units.
    virtual float Width();
    virtual void SetWidth(float width);
    virtual float Height();
    virtual void SetHeight(float height);
    virtual float Alpha();
    virtual void SetAlpha(float alpha);
    // Reading gives the last value set, not the object's state in the
    // hierarchy: a view hidden under an inactive parent still says "shown".
    virtual bool Active();
    virtual void SetActive(bool active);

    // Each edge at the same edge of the target plus its offset (rounded to a
    // whole unit). Views use (root, -10, 10, 10, -10) to overhang the root.
    void SetAnchor(engine::GameObject& target, float left, float top, float right, float bottom);
    // The rectangle keeps its present size, centred on position; the four
    // values are each edge's relative anchor point (0..1) on the target.
    void SetAnchor(engine::GameObject& target, glm::vec2 position, float left, float top, float right,
                   float bottom);

  protected:
    // The creation hook: views that override it call this first.
    void Awake() override;
    bool WantsUpdates() const override { return false; }

  private:
    engine::Ref<engine::ui::Widget> _widget;
    bool _active = true;
    bool _isInit = false;
};

}  // namespace duskveil

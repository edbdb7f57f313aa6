/*
 * Gives UI code plain accessors over an object's transform and widget. Angle, scale and position
 * go straight to the transform, whereas size, alpha and anchors go through Widget(), which runs
 * Init on first use and so works before Awake. Without a widget the getters return 0 and the
 * setters do nothing.
 */
#include "game/ui/toolkit/UIElement.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Widget.h"
#include "game/frame/A.h"

namespace duskveil {

void UIElement::Awake() {
    Init();
}

void UIElement::Init() {
    if (_isInit) {
        return;
    }
    // Set before the lookup, so a failed search is not repeated and its warning appears once.
    _isInit = true;
    _widget = gameObject().GetComponent<engine::ui::Widget>();
    // Every accessor copes with a missing widget; it is a template error, so
    // it is reported once here rather than on every read.
    if (!_widget) {
        A::Warning("[UIElement] " + gameObject().name() + " has no widget");
    }
}

engine::ui::Widget* UIElement::Widget() {
    Init();
    return _widget.Get();
}

float UIElement::Angle() {
    return transform().localEulerAngles().z;
}

void UIElement::SetAngle(float degrees) {
    glm::vec3 euler = transform().localEulerAngles();
    euler.z = degrees;
    transform().SetLocalEulerAngles(euler);
}

float UIElement::Scale() {
    // Reads one axis only: a local scale of (2, 1, 1) reads as 2.
    return transform().localScale().x;
}

void UIElement::SetScale(float scale) {
    transform().SetLocalScale(glm::vec3(scale));
}

glm::vec3 UIElement::Position() {
    return transform().localPosition();
}

void UIElement::SetPosition(glm::vec3 position) {
    // The z passed in is ignored. From (1, 2, 5), setting (10, 20, 99) gives (10, 20, 5), so a
    // move cannot change the draw layer.
    const float z = transform().localPosition().z;
    transform().SetLocalPosition({position.x, position.y, z});
}

float UIElement::X() {
    return transform().localPosition().x;
}

void UIElement::SetX(float x) {
    glm::vec3 p = transform().localPosition();
    p.x = x;
    transform().SetLocalPosition(p);
}

float UIElement::Y() {
    return transform().localPosition().y;
}

void UIElement::SetY(float y) {
    glm::vec3 p = transform().localPosition();
    p.y = y;
    transform().SetLocalPosition(p);
}

float UIElement::Width() {
    engine::ui::Widget* w = Widget();
    return w != nullptr ? w->width() : 0.0f;
}

void UIElement::SetWidth(float width) {
    if (engine::ui::Widget* w = Widget()) {
        w->SetWidth(width);
    }
}

float UIElement::Height() {
    engine::ui::Widget* w = Widget();
    return w != nullptr ? w->height() : 0.0f;
}

void UIElement::SetHeight(float height) {
    if (engine::ui::Widget* w = Widget()) {
        w->SetHeight(height);
    }
}

float UIElement::Alpha() {
    engine::ui::Widget* w = Widget();
    return w != nullptr ? w->alpha() : 0.0f;
}

void UIElement::SetAlpha(float alpha) {
    if (engine::ui::Widget* w = Widget()) {
        w->SetAlpha(alpha);
    }
}

bool UIElement::Active() {
    return _active;
}

void UIElement::SetActive(bool active) {
    // Remembered here because Active() answers from this field and does not ask the object.
    // Switching the object directly would leave the field as it was.
    _active = active;
    gameObject().SetActive(active);
}

void UIElement::SetAnchor(engine::GameObject& target, float left, float top, float right, float bottom) {
    if (engine::ui::Widget* w = Widget()) {
        // The parameters run left, top, right, bottom, but the struct's fields run left, bottom,
        // right, top, so the names matter. Arguments (-10, 10, 10, -10) become left -10, bottom
        // -10, right 10, top 10.
        w->SetAnchor(target, {.left = left, .bottom = bottom, .right = right, .top = top});
    }
}

void UIElement::SetAnchor(engine::GameObject& target, glm::vec2 position, float left, float top, float right,
                          float bottom) {
    if (engine::ui::Widget* w = Widget()) {
        // These four are fractions of the target, not offsets; the distance in units is in
        // position.
        w->SetAnchor(target, position, {.left = left, .bottom = bottom, .right = right, .top = top});
    }
}

}  // namespace duskveil

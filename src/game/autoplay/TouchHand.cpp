#include "game/autoplay/TouchHand.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpace.h"
#include "engine/ui/Widget.h"
#include "game/autoplay/MonkeyTargets.h"
#include "game/gameplay/hero/HeroNewMovement.h"

namespace duskveil {

namespace {

constexpr int kStickTouch = 7;
constexpr int kButtonTouch = 8;
constexpr int kTapTouch = 9;
constexpr float kStickReachPixels = 70.0f;
// A button counts as shown once it has faded in this far.
constexpr float kShownAlpha = 0.99f;

}  // namespace

glm::vec2 TouchHand::ScreenSize() const {
    if (auto* screen = _world.GetService<engine::Screen>()) {
        return {static_cast<float>(screen->width()), static_cast<float>(screen->height())};
    }
    return {414.0f, 896.0f};
}

void TouchHand::Tap() {
    auto* input = _world.GetService<engine::TouchInput>();
    if (input == nullptr) {
        return;
    }
    const glm::vec2 at = ScreenSize() * glm::vec2(0.5f, 0.7f);
    input->PointerDown(kTapTouch, at);
    input->PointerUp(kTapTouch, at);
}

glm::vec3 TouchHand::ScreenRight() const {
    engine::Camera* camera = engine::Camera::FindMain(_world);
    if (camera == nullptr) {
        return engine::math::Right;
    }
    const glm::vec3 right = engine::math::Flat(camera->transform().rotation() * engine::math::Right);
    return glm::length(right) > 1e-6f ? glm::normalize(right) : engine::math::Right;
}

glm::vec2 TouchHand::ScreenDelta(const glm::vec3& worldDirection) const {
    // The stick steers in the camera's frame laid flat on the floor: stick right
    // gives wx, stick up gives wy (each a unit vector). Solve for the stick
    // position whose floor direction is the one wanted.
    glm::vec3 wx = engine::math::Right;
    glm::vec3 wy = engine::math::Forward;
    if (engine::Camera* camera = engine::Camera::FindMain(_world)) {
        const glm::quat r = camera->transform().rotation();
        wx = HeroNewMovement::FloorDirection(r, {1.0f, 0.0f});
        wy = HeroNewMovement::FloorDirection(r, {0.0f, 1.0f});
    }
    const glm::vec3 d = engine::math::Flat(worldDirection);
    const float det = wx.x * wy.z - wx.z * wy.x;
    if (std::abs(det) < 1e-6f) {
        return glm::vec2(0.0f);
    }
    glm::vec2 axis((d.x * wy.z - d.z * wy.x) / det, (wx.x * d.z - wx.z * d.x) / det);
    if (glm::length(axis) < 1e-6f) {
        return glm::vec2(0.0f);
    }
    axis = glm::normalize(axis);
    // Screen pixels grow downwards; the stick's up is the screen's up.
    return glm::vec2(axis.x, -axis.y) * kStickReachPixels;
}

void TouchHand::Steer(const glm::vec3& worldDirection) {
    auto* input = _world.GetService<engine::TouchInput>();
    if (input == nullptr) {
        return;
    }
    const glm::vec2 base = ScreenSize() * glm::vec2(0.5f, 0.75f);
    if (!_stickDown) {
        input->PointerDown(kStickTouch, base);
        _stickDown = true;
        return;  // the stick settles where the finger lands before it is dragged
    }
    input->PointerMove(kStickTouch, base + ScreenDelta(worldDirection));
}

void TouchHand::ReleaseStick() {
    if (!_stickDown) {
        return;
    }
    if (auto* input = _world.GetService<engine::TouchInput>()) {
        input->PointerUp(kStickTouch, ScreenSize() * glm::vec2(0.5f, 0.75f));
    }
    _stickDown = false;
}

bool TouchHand::PressButton(std::string_view objectName) {
    return TapWidget(objectName, kButtonTouch, false);
}

bool TouchHand::TapShownButton(std::string_view objectName) {
    return TapWidget(objectName, kTapTouch, true);
}

// A finger down and up on the middle of the named object's rectangle, as it is drawn.
bool TouchHand::TapWidget(std::string_view objectName, int touchId, bool whenShown) {
    auto* input = _world.GetService<engine::TouchInput>();
    engine::GameObject* button = _world.Find(objectName);
    if (input == nullptr || button == nullptr || !button->activeInHierarchy()) {
        return false;
    }
    auto* widget = button->GetComponent<engine::ui::Widget>();
    engine::ui::UIRoot* root = widget == nullptr ? nullptr : engine::ui::space::FindRoot(*button);
    if (root == nullptr || (whenShown && widget->finalAlpha() < kShownAlpha)) {
        return false;
    }
    const glm::vec2 platform = WidgetOnScreen(*root, *widget).center;
    input->PointerDown(touchId, platform);
    input->PointerUp(touchId, platform);
    return true;
}

}  // namespace duskveil

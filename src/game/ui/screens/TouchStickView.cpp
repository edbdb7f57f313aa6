/*
 * Turns a finger's press and drag into a deflection and moves the stick's pictures to match.
 * OnPress starts or ends a touch, OnDrag sums the travel and derives knob, distance and axis, and
 * Update reports held or released each frame and glides the knob back. The resize handler supplies
 * the UI size and the input, so presses and drags are ignored without one. Setup waits for the
 * first Update, and resets before that do nothing. One touch id owns the stick from press to
 * release.
 */
#include "game/ui/screens/TouchStickView.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/ecs/Injector.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"
#include "game/ui/toolkit/ResizeScreenHandler.h"

namespace duskveil {

void TouchStickView::Inject(engine::ecs::Injector& injector) {
    if (auto* handler = injector.Resolve<ResizeScreenHandler>()) {
        SetResizeHandler(handler);
    }
}

// Unsubscribes while the old handler is still known; subscribing is left to Initialize.
void TouchStickView::SetResizeHandler(ResizeScreenHandler* handler) {
    if (ResizeScreenHandler* old = _resize.Get(); old != nullptr && _resizeSubscription != 0) {
        old->EventResized.Unsubscribe(_resizeSubscription);
        _resizeSubscription = 0;
    }
    _resize = handler;
}

glm::vec2 TouchStickView::KnobPosition() const {
    engine::GameObject* knob = _stickTransform.Get();
    return knob != nullptr ? glm::vec2(knob->transform().localPosition()) : glm::vec2(0.0f);
}

glm::vec2 TouchStickView::BasePosition() {
    engine::ui::Sprite* base = touchStickSprite.Get();
    return base != nullptr ? glm::vec2(base->transform().localPosition()) : glm::vec2(Position());
}

void TouchStickView::Initialize() {
    if (_resize.Get() == nullptr) {
        _resize = world().FindObjectOfType<ResizeScreenHandler>();
    }
    if (ResizeScreenHandler* resize = _resize.Get()) {
        // A checked reference instead of this, so a late event finds no view rather than a
        // destroyed one. A held stick is skipped, or a resize would pull the base from under the
        // finger.
        engine::Ref<TouchStickView> self(this);
        _resizeSubscription = resize->OnResize([self](glm::vec2, float) {
            if (TouchStickView* view = self.Get(); view != nullptr && !view->_isTouched) {
                view->ResetJoystickPosition();
            }
        });
    }
    _stickTransform = stick;
    _stickPos = glm::vec3(0.0f);
    // Has to be set before Reset, which returns early while it is false.
    _isInitialized = true;
    Reset();
}

glm::vec2 TouchStickView::RestPosition() const {
    const ResizeScreenHandler* resize = _resize.Get();
    const float width = resize != nullptr ? resize->Width() : 828.0f;
    const float height = resize != nullptr ? resize->Height() : 1792.0f;
    // The origin is the screen's middle: at 828 x 1792 with an offset of 0.2, x is 0 and y is
    // 358.4 - 896 = -537.6.
    return glm::vec2(0.5f * width, stickOffset * height) - glm::vec2(width, height) * 0.5f;
}

void TouchStickView::ResetJoystickPosition() {
    if (!_isInitialized) {
        return;
    }
    _axis = glm::vec2(0.0f);
    _tweenMove.Kill();
    engine::ui::Sprite* base = touchStickSprite.Get();
    if (base == nullptr) {
        return;
    }
    const glm::vec2 rest = RestPosition();
    const float z = base->transform().localPosition().z;
    _tweenMove = engine::TweenLocalPosition(engine::TweenManager::Of(world()), base->transform(),
                                            glm::vec3(rest, z), kRestMoveDuration)
                     .SetEase(engine::Ease::OutCubic);
}

void TouchStickView::Reset() {
    if (!_isInitialized) {
        return;
    }
    PlaceKnob(glm::vec2(0.0f));
    ResetJoystickPosition();
}

void TouchStickView::SetStickOffset(float offset) {
    stickOffset = offset;
    ResetJoystickPosition();
}

void TouchStickView::PlaceKnob(glm::vec2 position) {
    if (engine::GameObject* knob = _stickTransform.Get()) {
        const float z = knob->transform().localPosition().z;
        knob->transform().SetLocalPosition(glm::vec3(position, z));
    }
}

glm::vec2 TouchStickView::ScreenPixels() const {
    const ResizeScreenHandler* resize = _resize.Get();
    const engine::ui::UIRoot* root = resize != nullptr ? resize->Root() : nullptr;
    if (root == nullptr) {
        return {828.0f, 1792.0f};
    }
    const glm::ivec2 size = root->screenSize();
    // At least 1, because the callers divide by these.
    return {static_cast<float>(std::max(size.x, 1)), static_cast<float>(std::max(size.y, 1))};
}

void TouchStickView::OnPress(bool pressed) {
    ResizeScreenHandler* resize = _resize.Get();
    if (!isEnabled || resize == nullptr || resize->Root() == nullptr) {
        return;
    }
    if (pressed) {
        Press();
    } else {
        Release(resize->Root()->input().currentTouchId());
    }
}

void TouchStickView::Press() {
    if (_isTouched) {
        return;
    }
    ResizeScreenHandler& resize = *_resize;
    const engine::ui::UIInput& input = resize.Root()->input();
    _tweenAlpha.Kill();
    // A glide home still running would pull the base off the finger again.
    _tweenMove.Kill();
    const glm::vec2 pixels = ScreenPixels();
    const glm::vec2 pointer = input.lastTouchPosition();
    // From pixels to UI units around the middle: on a screen 1656 pixels wide with a UI width of
    // 828, x = 414 gives 207 - 414 = -207.
    const glm::vec2 at(pointer.x / pixels.x * resize.Width() - resize.Width() / 2.0f,
                       pointer.y / pixels.y * resize.Height() - resize.Height() / 2.0f);
    if (engine::ui::Sprite* base = touchStickSprite.Get()) {
        const float z = base->transform().localPosition().z;
        base->transform().SetLocalPosition(glm::vec3(at, z));
    }
    _isTouched = true;
    _currentTouchId = input.currentTouchId();
    _deltaPos = glm::vec2(0.0f);
    if (isVisible) {
        FadeView(kPressAlpha, 0.25f, false);
    }
}

void TouchStickView::Release(int touchId) {
    // Another finger lifting has a different id and leaves the stick held. The id isn't cleared on
    // release, so the touched flag is what stops a second one.
    if (!_isTouched || touchId != _currentTouchId) {
        return;
    }
    _isTouched = false;
    ResetJoystickPosition();
    if (isVisible) {
        FadeView(kReleaseAlpha, 0.5f, true);
    }
}

void TouchStickView::OnDrag(glm::vec2 deltaPixels) {
    ResizeScreenHandler* resize = _resize.Get();
    if (!isEnabled || !_isTouched || resize == nullptr || resize->Root() == nullptr ||
        resize->Root()->input().currentTouchId() != _currentTouchId) {
        return;
    }
    // The width ratio scales both axes, which keeps the drag's direction. The sum itself isn't
    // clamped, only the distance below: a finger 200 units out has to come back inside the radius
    // before the knob leaves the rim.
    _deltaPos += deltaPixels * (resize->Width() / ScreenPixels().x);
    const float angle = std::atan2(_deltaPos.y, _deltaPos.x);
    _dist = std::min(glm::length(_deltaPos), radius);
    const glm::vec2 knob = _dist * glm::vec2(std::cos(angle), std::sin(angle));
    PlaceKnob(knob);
    // With a radius of 120, a drag of 60 units to the right gives (0.5, 0) and one of 240 gives
    // (1, 0).
    _axis = radius > 0.0f ? knob / radius : glm::vec2(0.0f);
}

// One handle holds the view's fade, so the latest call wins; the controller's Hide relies on this.
void TouchStickView::FadeView(float alpha, float duration, bool easeIn, float delay) {
    _tweenAlpha.Kill();
    engine::Ref<TouchStickView> self(this);
    _tweenAlpha = engine::TweenManager::Of(world())
                      .To<float>([self] { return self ? self->Alpha() : 0.0f; },
                                 [self](float a) {
                                     if (TouchStickView* view = self.Get()) {
                                         view->SetAlpha(a);
                                     }
                                 },
                                 alpha, duration)
                      .SetEase(easeIn ? engine::Ease::InCubic : engine::Ease::OutCubic)
                      .SetDelay(delay)
                      .SetTarget(*this);
}

// Each sprite has its own handle, so these fades run apart from each other and from the view's
// fade. For a missing sprite only the old fade is killed.
void TouchStickView::FadeSprites(float alpha, float duration) {
    auto fade = [&](engine::Ref<engine::ui::Sprite> sprite, engine::TweenHandle& slot) {
        slot.Kill();
        engine::ui::Sprite* s = sprite.Get();
        if (s == nullptr) {
            return;
        }
        slot = engine::TweenManager::Of(world())
                   .To<float>([sprite] { return sprite ? sprite->alpha() : 0.0f; },
                              [sprite](float a) {
                                  if (engine::ui::Sprite* target = sprite.Get()) {
                                      target->SetAlpha(a);
                                  }
                              },
                              alpha, duration)
                   .SetTarget(*s);
    };
    fade(stickSprite, _tweenStickAlpha);
    fade(touchStickSprite, _tweenBaseAlpha);
}

void TouchStickView::Update() {
    if (!_isInitialized) {
        Initialize();
    }
    if (_isTouched) {
        OnTouchStick.Raise();
        _touchStickCallback.Run();
        return;
    }
    // Only the picture glides home; the axis went to zero on release.
    const glm::vec2 knob = KnobPosition();
    const float length = glm::length(knob);
    // At 60 frames a second the step is 4 / 60, so a distance of 120 drops to 112 in one frame.
    // The cap at 1 keeps a frame longer than a quarter of a second from overshooting the centre.
    _dist = engine::math::Lerp(_dist, 0.0f, std::min(1.0f, kGlideRate * world().time().deltaTime));
    // A centred knob has no direction to keep, and its zero length can't be divided by.
    if (length > 0.0f) {
        PlaceKnob(knob / length * _dist);
    }
    OnReleaseStick.Raise();
    _releaseStickCallback.Run();
}

// Passing null drops the resize subscription, so the handler doesn't keep a callback for a view
// that is gone.
void TouchStickView::OnDestroy() {
    SetResizeHandler(nullptr);
}

}  // namespace duskveil

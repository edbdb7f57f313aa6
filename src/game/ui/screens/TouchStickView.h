#pragma once

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UIEventReceiver.h"
#include "game/ui/toolkit/UIElement.h"

namespace engine::ecs {
class Injector;
}
namespace engine::ui {
class Sprite;
}

namespace duskveil {

class ResizeScreenHandler;

// The floating touch stick: wherever a finger goes down on the view the base jumps there, and
// the drag from that point deflects the knob. The deflection (axis) is at most 1 long and has no
// dead zone. Releasing zeroes it at once; only the knob's picture glides home.
class TouchStickView : public UIElement, public engine::ui::UIEventReceiver {
  public:
    static constexpr float kRestMoveDuration = 0.25f;
    static constexpr float kPressAlpha = 0.75f;
    static constexpr float kReleaseAlpha = 0.1f;
    static constexpr float kGlideRate = 4.0f;

    engine::Event<> OnTouchStick;    // every frame while held
    engine::Event<> OnReleaseStick;  // every frame while not held

    // Parts of the template.
    engine::Ref<engine::GameObject> stick;  // the knob
    engine::Ref<engine::ui::Sprite> stickSprite;
    engine::Ref<engine::ui::Sprite> touchStickSprite;
    float radius = 120.0f;  // knob travel in UI units
    bool isVisible = true;  // fades on press and release
    bool isEnabled = true;
    float stickOffset = 0.2f;  // rest height as a fraction of the UI height

    void Inject(engine::ecs::Injector& injector);
    void SetResizeHandler(ResizeScreenHandler* handler);

    glm::vec2 Axis() const { return _axis; }
    float Dist() const { return _dist; }
    bool IsTouched() const { return _isTouched; }
    void SetIsTouched(bool touched) { _isTouched = touched; }
    bool IsInitialized() const { return _isInitialized; }
    int CurrentTouchId() const { return _currentTouchId; }
    glm::vec2 KnobPosition() const;
    glm::vec2 BasePosition();

    // One-shot: at the next held frame / at the next frame not held.
    void SetTouchCallback(std::function<void()> callback) { _touchStickCallback.Set(std::move(callback)); }
    void SetReleaseCallback(std::function<void()> callback) {
        _releaseStickCallback.Set(std::move(callback));
    }

    // Base glides to the rest position; axis zero.
    void ResetJoystickPosition();
    // Knob centred, then the rest position.
    void Reset();
    // The release handling for a touch (also used when the view hides).
    void Release(int touchId);
    void FadeView(float alpha, float duration, bool easeIn, float delay = 0.0f);
    void FadeSprites(float alpha, float duration);
    void SetStickOffset(float offset);

    void OnPress(bool pressed) override;
    void OnDrag(glm::vec2 deltaPixels) override;

  protected:
    void Update() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return true; }

  private:
    void Initialize();
    void Press();
    glm::vec2 RestPosition() const;
    void PlaceKnob(glm::vec2 position);
    glm::vec2 ScreenPixels() const;

    engine::Ref<ResizeScreenHandler> _resize;
    engine::SubscriptionId _resizeSubscription = 0;
    engine::Callback<> _touchStickCallback;
    engine::Callback<> _releaseStickCallback;
    engine::Ref<engine::GameObject> _stickTransform;
    glm::vec3 _stickPos{0.0f};
    float _dist = 0.0f;
    glm::vec2 _axis{0.0f};
    bool _isTouched = false;
    glm::vec2 _deltaPos{0.0f};
    int _currentTouchId = -1;
    bool _isInitialized = false;
    engine::TweenHandle _tweenAlpha;
    engine::TweenHandle _tweenStickAlpha;
    engine::TweenHandle _tweenBaseAlpha;
    engine::TweenHandle _tweenMove;
};

}  // namespace duskveil

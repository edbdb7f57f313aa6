#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Sprite;
class Widget;
}  // namespace ui
}  // namespace engine

namespace duskveil {

using TriggerDelegate = engine::Event<>;

// The button of every screen. The toolkit delivers touches to it; it turns
// them into events, squeezes itself while held, plays the tap sound on a
// click, and can swap its icon for a spinner while a rewarded video is still
// loading.
class UIButtonTrigger : public engine::Component, public engine::ui::UIEventReceiver {
  public:
    TriggerDelegate EventOver;
    TriggerDelegate EventOut;
    TriggerDelegate EventDown;
    TriggerDelegate EventUp;
    TriggerDelegate EventClick;

    // Set in the template.
    bool isAnimate = true;
    // Every click plays the tap sound, so each screen's buttons sound alike without asking;
    // a button whose action has its own sound (the attack button) switches it off.
    bool isTapSound = true;
    bool isHasPreloader = false;
    engine::Ref<engine::GameObject> preloader;
    engine::Ref<engine::ui::Sprite> adIcon;

    // Takes the transform and the widget, once. The engine's toolkit has no
    // button component of its own that would animate the button behind our
    // back, so there is nothing to switch off here.
    virtual void Initialize();

    engine::ui::Widget* Widget();
    float Alpha();
    void SetAlpha(float alpha);
    float Scale();
    void SetScale(float scale);

    bool Active() const { return _isActive; }
    void SetActive(bool active);

    // A disabled button shows at half alpha and ignores hover, press and click.
    bool IsDisabled() const { return _isDisabled; }
    void SetIsDisabled(bool disabled);

    // Loading hides the icon and shows the spinner; leaving it pops the icon back.
    bool IsLoading() const { return _isLoading; }
    void SetIsLoading(bool loading);

    void OnHover(bool aIsOver) override;
    void OnPress(bool aIsDown) override;
    void OnClick() override;

  protected:
    void Awake() override { Initialize(); }
    bool WantsUpdates() const override { return false; }

  private:
    void TweenPressScale(float scale, float duration);
    void PopIcon();

    engine::TweenHandle _tween;
    engine::TweenHandle _tweenIcon;
    bool _isActive = true;
    bool _isLoading = false;
    bool _isDisabled = false;
    engine::Transform* _t = nullptr;
    engine::Ref<engine::ui::Widget> _widget;
    bool _isInitialized = false;
};

}  // namespace duskveil

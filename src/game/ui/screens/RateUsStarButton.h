#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/toolkit/UIElement.h"

namespace engine::ui {
class Sprite;
}

namespace duskveil {

class UIButtonTrigger;

// One of the rate-us popup's five stars: a tap raises EventClick with its index; lit, it shows
// the active picture and pops in.
class RateUsStarButton : public UIElement {
  public:
    static constexpr float kPopDuration = 0.25f;

    engine::Event<int> EventClick;

    // Set in the template.
    engine::Ref<engine::ui::Sprite> sprite;
    engine::Ref<UIButtonTrigger> button;
    std::string inactiveSprite = "btn_star_inactive";
    std::string activeSprite = "btn_star_active";
    int Index = 0;

    bool IsSelected() const { return _isSelected; }
    void SetActivity(bool active);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::TweenHandle _tweenScale;
    engine::SubscriptionId _click = 0;
    bool _isSelected = false;
};

}  // namespace duskveil

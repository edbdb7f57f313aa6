#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/toolkit/ScreenView.h"

namespace engine {
class GameObject;
}

namespace duskveil {

class HorizontalRouletteView;
class UIButtonTrigger;

// The ability roulette's screen: the title up top, the row of reels, and at the bottom Play and
// "spin again". Each button runs a one-shot callback: a click runs it once and clears it, and a
// click while it is empty does nothing (the controller arms it when the button means something).
class HorizontalAbilitiesView : public ScreenView {
  public:
    static constexpr float kTopRestOffset = 10.0f;
    static constexpr float kBottomRestOffset = -20.0f;

    engine::Event<> EventPlay;
    engine::Event<> EventReroll;

    // Set in the template (top and bottom come from ScreenView).
    engine::Ref<HorizontalRouletteView> rouletteRef;
    engine::Ref<engine::GameObject> playContainer;
    engine::Ref<UIButtonTrigger> btnReroll;
    engine::Ref<UIButtonTrigger> btnPlay;

    // Both buttons start hidden as the bars come in.
    void Show() override;
    // Slides and fades away; nothing on it takes a touch from the start of the fade.
    void Hide() override;
    HorizontalAbilitiesView& ShowRerollButton(bool visible);
    HorizontalAbilitiesView& ShowPlayButton(bool visible);
    HorizontalAbilitiesView& SetPlayButtonPosition(glm::vec3 position);
    HorizontalAbilitiesView& OnPlay(std::function<void()> callback);
    HorizontalAbilitiesView& OnReroll(std::function<void()> callback);

    bool IsPlayArmed() const { return static_cast<bool>(_playCallback); }
    bool IsRerollArmed() const { return static_cast<bool>(_rerollCallback); }

  protected:
    void Awake() override;
    void AddHandlers() override;
    void RemoveHandlers() override;

  private:
    static void RunOnce(std::function<void()>& callback);
    void SetButtonsTouchable(bool touchable);

    std::function<void()> _playCallback;
    std::function<void()> _rerollCallback;
    engine::TweenHandle _tweenPlay;
    engine::TweenHandle _tweenReroll;
    engine::SubscriptionId _playClick = 0;
    engine::SubscriptionId _rerollClick = 0;
};

}  // namespace duskveil

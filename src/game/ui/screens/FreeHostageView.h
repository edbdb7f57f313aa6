#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/toolkit/ScreenView.h"

namespace engine::ui {
class Label;
class Widget;
}  // namespace engine::ui

namespace duskveil {

class UIButtonTrigger;

// The offer at a cage the hero reached without a key: the title up top, and below the button
// that frees the hostage for a video (in its own group) and the one that leaves him and plays on.
class FreeHostageView : public ScreenView {
  public:
    static constexpr float kTopRestOffset = 10.0f;
    static constexpr float kBottomRestOffset = -20.0f;

    engine::Event<> EventContinue;
    engine::Event<> EventFree;

    // Set in the template (top and bottom come from ScreenView).
    engine::Ref<engine::ui::Label> lblTitle;
    engine::Ref<UIButtonTrigger> btnFree;
    engine::Ref<UIButtonTrigger> btnContinue;
    engine::Ref<engine::ui::Widget> freeContainer;

    // Starts transparent, with both buttons and the free group hidden as the bars come in.
    void Show() override;
    FreeHostageView& SetTitle(std::string title);
    // The free button comes and goes with its group.
    FreeHostageView& ShowFreeButton(bool aVisible);
    FreeHostageView& ShowContinueButton(bool aVisible);
    // One-shot callbacks, run once after the matching event and then cleared.
    FreeHostageView& OnFree(std::function<void()> callback);
    FreeHostageView& OnContinue(std::function<void()> callback);

  protected:
    void Awake() override;
    void AddHandlers() override;
    void RemoveHandlers() override;

  private:
    void Pressed(engine::Event<>& event, std::function<void()>& callback);

    engine::TweenHandle _tweenClaim;
    engine::TweenHandle _tweenContinue;
    std::function<void()> _freeCallback;
    std::function<void()> _continueCallback;
    engine::SubscriptionId _freeClick = 0;
    engine::SubscriptionId _continueClick = 0;
};

}  // namespace duskveil

#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ecs/DelayedCallHandle.h"
#include "game/ui/screens/FailView.h"
#include "game/ui/toolkit/RewardedOffer.h"
#include "game/ui/toolkit/ScreenController.h"

namespace duskveil {

// The screen of a lost level. Skip plays a rewarded video and, with its reward, counts the
// level as done and moves on to the next one; the other button (it shows up a little later)
// plays the level again, as does a video closed without its reward.
class FailController : public ScreenController<FailView> {
  public:
    static constexpr const char* kViewName = "FailView";
    static constexpr float kNoThanksDelay = 2.5f;

    // The level was skipped (the stored level has moved on): load the next one.
    engine::Event<> OnSkipLevel;
    // The player declined, or the video ended without its reward: play the level again.
    engine::Event<> OnContinue;

    FailController();

    void ShowView() override;
    // Stops listening to the view and hides it.
    void HideView() override;
    void Release() override;

    FailController& Show();
    FailController& Hide();
    bool IsActive() const;

  protected:
    std::string ViewName() const override { return kViewName; }

  private:
    void Subscribe();
    void Unsubscribe();
    void ShowSkipOffer();
    void OnSkipLevelPressed();
    void OnNoThanksPressed();
    void OnVideoRewarded();
    void OnVideoUnrewarded();
    void RestoreOffer();
    void HideButtons();
    std::string LevelText() const;

    bool _isHasHandlers = false;
    engine::SubscriptionId _skipSubscription = 0;
    engine::SubscriptionId _noThanksSubscription = 0;
    RewardedOffer _offer;
    engine::ecs::DelayedCallHandle _noThanksCall;
};

}  // namespace duskveil

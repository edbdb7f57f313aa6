#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/ecs/DelayedCallHandle.h"
#include "engine/ecs/TaskSequence.h"
#include "game/ui/screens/DebriefingView.h"
#include "game/ui/toolkit/RewardedOffer.h"
#include "game/ui/toolkit/ScreenController.h"

namespace duskveil {

// The debriefing after a won level. It shows the level's coins and a falling multiplier; claim
// multiplies the coins by the multiplier shown for a rewarded video, no thanks takes them as
// they are. Either way the coins fly into the coin bar and are added to the saved balance, and
// the level-end sequence goes on with the next window. Runs every frame to pump the coin
// collection.
class DebriefingController : public ScreenController<DebriefingView> {
  public:
    static constexpr const char* kViewName = "DebriefingView";
    static constexpr float kNoThanksDelay = 2.0f;
    static constexpr float kCollectStartDelay = 0.3f;
    static constexpr float kCollectStepDelay = 0.75f;
    static constexpr int kCoinsPerFlyingCoin = 5;

    // Opens the next screen of the level-end sequence; set by the level end each time.
    std::function<void()> tempActionShowNextWindow;

    DebriefingController();

    void ShowView() override;
    void HideView() override;
    void Release() override;
    // Pumps the coin collection.
    void Execute() override;

    DebriefingController& Show();
    DebriefingController& Hide();
    DebriefingController& SetReward(int aValue);
    bool IsActive() const;
    bool IsCollecting() const { return _tm.IsRunning(); }

  protected:
    std::string ViewName() const override { return kViewName; }

  private:
    void Subscribe();
    void Unsubscribe();
    void OnClaim(float aFactor);
    void OnNoThanks();
    void OnVideoRewarded();
    void RestoreOffer();
    void ShowOfferButtons();
    void StopMultiplier();
    void ShowNoAdToast() const;
    void CollectCoins();
    void StartCoinsFlying();
    void PayCoins();
    void ShowNextWindow();

    bool _isHasHandlers = false;
    engine::SubscriptionId _claimSubscription = 0;
    engine::SubscriptionId _noThanksSubscription = 0;
    engine::ecs::TaskSequence _tm;
    float _rvCoinsFactor = 1.0f;
    int _collectedReward = 0;
    RewardedOffer _offer;
    engine::ecs::DelayedCallHandle _noThanksCall;
};

}  // namespace duskveil

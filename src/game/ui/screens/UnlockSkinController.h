#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/ecs/DelayedCallHandle.h"
#include "game/data/BuyedSkinData.h"
#include "game/data/HeroSkinName.h"
#include "game/ui/screens/UnlockSkinView.h"
#include "game/ui/toolkit/RewardedOffer.h"
#include "game/ui/toolkit/ScreenController.h"

namespace duskveil {

// After the last level of a world the level-end sequence offers a skin the player does not own
// yet (the giveaway's pick) for a video; claimed, it is owned and worn at once. After any other
// level, or when nothing is left to give, the screen is skipped and the sequence goes on.
class UnlockSkinController : public ScreenController<UnlockSkinView> {
  public:
    static constexpr const char* kViewName = "UnlockSkinView";
    static constexpr float kNoThanksDelay = 3.0f;
    static constexpr float kClaimedDelay = 2.0f;

    // The hero is to wear this skin now (the game controller dresses him).
    engine::Event<HeroSkinName> OnHeroChangedSkin;
    // The level-end sequence's next step; set each time, run once.
    std::function<void()> tempActionShowNextWindow;

    UnlockSkinController();

    void ShowView() override;
    void HideView() override;
    // Opens the screen when CheckCondition holds; otherwise hands over to the next step at once.
    UnlockSkinController& Show();
    UnlockSkinController& Hide();
    bool IsActive() const;

    // The level just completed was its world's last and the giveaway has a skin to offer.
    bool CheckCondition();
    const std::optional<BuyedSkinData>& OfferedSkin() const { return _skinToBonus; }

    UnlockSkinController& SetSkinIcon(const std::string& spriteName);
    UnlockSkinController& SetCurrentWorld(const std::string& icon);
    UnlockSkinController& SetNextWorld(const std::string& icon);
    UnlockSkinController& SetActiveStarsCount(int count);
    void ShowNextWindow();

  protected:
    std::string ViewName() const override { return kViewName; }

  private:
    void Subscribe();
    void Unsubscribe();
    void SetUpScreen();
    void ShowOffer();
    void OnClaim();
    void OnNoThanks();
    void OnVideoRewarded();
    void RestoreOffer();
    void ShowNoAdToast() const;
    // The level-list index of the level just completed (the stored level has already advanced).
    int CompletedLevelIndex() const;

    std::optional<BuyedSkinData> _skinToBonus;
    bool _isHasHandlers = false;
    engine::SubscriptionId _claimSubscription = 0;
    engine::SubscriptionId _noThanksSubscription = 0;
    RewardedOffer _offer;
    engine::ecs::DelayedCallHandle _noThanksCall;
    engine::ecs::DelayedCallHandle _closeCall;
};

}  // namespace duskveil

#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/ecs/DelayedCallHandle.h"
#include "game/ui/screens/UnlockWeaponView.h"
#include "game/ui/toolkit/RewardedOffer.h"
#include "game/ui/toolkit/ScreenController.h"

namespace duskveil {

class IOpenableItem;
class TextLoader;

// The first screen after a won level: the next item still to unlock (the stealth ability, then
// the weapons in catalogue order) gains a point and its bar fills. A full weapon is claimed for a
// video and becomes the hero's weapon; a full ability is claimed for free; a weapon not yet full
// can gain one more point per video. With nothing left to unlock the screen is skipped.
class UnlockWeaponController : public ScreenController<UnlockWeaponView> {
  public:
    static constexpr const char* kViewName = "UnlockWeaponView";
    static constexpr float kContinueDelayWithOffer = 2.5f;
    static constexpr float kContinueDelay = 1.0f;
    static constexpr float kAfterClaimDelay = 2.0f;

    // Raised after Continue; nothing in the game listens.
    engine::Event<> OnNextLevel;
    // Opens the next screen of the level-end sequence; run once when this screen hands over.
    std::function<void()> tempActionShowNextWindow;

    UnlockWeaponController();

    void Inject(engine::ecs::Injector& injector) override;
    void ShowView() override;
    void HideView() override;
    void Release() override;

    // Picks the item and starts its fill; hands over at once when there is none.
    UnlockWeaponController& Show();
    UnlockWeaponController& Hide();
    bool IsActive() const;

    // Picks and starts the item; false when no item is left to unlock.
    bool CheckCondition();
    UnlockWeaponController& SetWeapon(const std::string& spriteName);
    UnlockWeaponController& SetTotalProgress(float value);
    UnlockWeaponController& SetCurrentProgress(float value);
    // Animates the bar to `value`, then offers what the progress allows.
    UnlockWeaponController& FillProgressTo(float value);
    void ShowNextWindow();

    // The item this visit progresses (null when none), for tests and tools.
    IOpenableItem* Item() const { return _claimOpenItem; }

  protected:
    std::string ViewName() const override { return kViewName; }

  private:
    void Subscribe();
    void Unsubscribe();
    void AfterFill();
    void ShowContinueLater(float seconds);
    void ShowContinueNow();
    void OfferClaim();
    void OfferAdd();
    void HideOfferButtons();
    void ShowNoAdToast() const;

    void OnContinueHandler();
    void ClaimHandler();
    void FreeClaimHandler();
    void AddHandler();
    void OnClaimRewarded();
    void OnAddRewarded();

    engine::Ref<TextLoader> _texts;
    IOpenableItem* _claimOpenItem = nullptr;
    bool _isHasHandlers = false;
    engine::SubscriptionId _continueSubscription = 0;
    engine::SubscriptionId _claimSubscription = 0;
    engine::SubscriptionId _freeClaimSubscription = 0;
    engine::SubscriptionId _addSubscription = 0;
    engine::ecs::DelayedCallHandle _continueCall;
    engine::ecs::DelayedCallHandle _handOverCall;
    RewardedOffer _claimOffer;
    RewardedOffer _addOffer;
};

}  // namespace duskveil

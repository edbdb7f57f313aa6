#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ecs/DelayedCallHandle.h"
#include "game/ui/screens/FreeHostageView.h"
#include "game/ui/toolkit/RewardedOffer.h"
#include "game/ui/toolkit/ScreenController.h"

namespace duskveil {

class Cage;

// The offer a cage makes when the hero reaches it without a key: free the hostage for a
// rewarded video, or leave him and play on. While it is open the game hides the HUD and the
// touch stick (the game flow listens to OnWindowOpened and OnWindowClosed).
class FreeHostageController : public ScreenController<FreeHostageView> {
  public:
    static constexpr const char* kViewName = "FreeHostageView";
    // From the video's reward to the offer starting to close: the cage opens first.
    static constexpr float kCloseAfterReward = 0.1f;

    engine::Event<> OnWindowOpened;
    // The offer closed, whatever the choice.
    engine::Event<> OnWindowClosed;
    // The video paid: the cage of the offer is to open.
    engine::Event<Cage*> OnHostageFree;

    FreeHostageController();

    // Opens the offer for `cage` and raises OnWindowOpened; nothing while it is open already.
    FreeHostageController& Show(Cage& cage);
    // Closes the offer and raises OnWindowClosed.
    FreeHostageController& Hide();
    // The level ended under the offer (won, lost or left): it goes without OnWindowClosed (the
    // flow has its own screens to show), and a video still under way frees nobody.
    void Abandon();

    // Every frame: an open offer whose level is no longer played (won, lost, left) or whose cage
    // has gone is abandoned.
    void Execute() override;

    // Open or close the view without raising the events.
    void ShowView() override;
    void HideView() override;
    void Release() override;
    bool IsActive() const;
    Cage* CurrentCage() const { return currentCage.Get(); }

    engine::Ref<Cage> currentCage;

  protected:
    std::string ViewName() const override { return kViewName; }

  private:
    void Subscribe();
    void Unsubscribe();
    void ShowFreeOffer();
    void OnFreePressed();
    void OnContinuePressed();
    void OnVideoRewarded();
    void RestoreOffer();

    bool _isHasHandlers = false;
    engine::SubscriptionId _freeSubscription = 0;
    engine::SubscriptionId _continueSubscription = 0;
    RewardedOffer _offer;
    engine::ecs::DelayedCallHandle _closeCall;
};

}  // namespace duskveil

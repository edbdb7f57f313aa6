#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/ecs/DelayedCallHandle.h"
#include "game/data/AbilitySlotKind.h"
#include "game/ui/screens/HorizontalAbilitiesView.h"
#include "game/ui/toolkit/RewardedOffer.h"
#include "game/ui/toolkit/ScreenController.h"

namespace duskveil {

class HorizontalRouletteView;

// The ability roulette before a world's first, fourth and eighth level. The reels spin to an
// offer of bonus kinds; the player takes one for free, may take each further one for a video,
// may spin all again for a video (dropping what was taken), and presses Play: the kinds taken
// go into the world's bonuses and the level starts. Before level 4 the offer is the stealth box
// alone, taken at once, with no spin again.
class HorizontalAbilitiesController : public ScreenController<HorizontalAbilitiesView> {
  public:
    static constexpr const char* kViewName = "HorizontalAbilitiesView";
    static constexpr float kSpinDelay = 0.5f;
    static constexpr float kCoinsLandDelay = 0.8f;
    static constexpr int kCoinsPerFlyingCoin = 10;
    static constexpr int kStealthOnlyLevel = 4;
    static constexpr float kButtonsY = -140.0f;
    static constexpr float kPlayBesideRerollX = 163.0f;

    // Play was pressed and the choice is stored: the level starts.
    engine::Event<> EventRouletteEquiped;

    HorizontalAbilitiesController();

    // The normal entry: the offer of the current level.
    HorizontalAbilitiesController& Show();
    // Shows a given set of kinds (at most one per reel), with a spin again.
    void ShowView(const std::vector<AbilitySlotKind>& kinds);
    void ShowView() override;
    HorizontalAbilitiesController& Hide();
    void Release() override;
    bool IsActive() const;

    // Fills the reels with `kinds` and spins them; `then` runs when all have stopped.
    void Roll(const std::vector<AbilitySlotKind>& kinds, std::function<void()> then);

    // What the screen holds now, for tests and the debug inspector.
    const std::vector<AbilitySlotKind>& Offer() const { return _offer; }
    const std::vector<AbilitySlotKind>& Chosen() const { return _abilitiesToAdd; }

  protected:
    std::string ViewName() const override { return kViewName; }
    void OnViewReleased(HorizontalAbilitiesView& view) override;

  private:
    HorizontalRouletteView* Roulette() const;
    void Open(std::vector<AbilitySlotKind> offer, bool withReroll, glm::vec3 playPosition);
    void SubscribeRoulette();
    void UnsubscribeRoulette();
    void ArmReroll();
    void ArmPlay();

    void SelectAbilityHandler(AbilitySlotKind kind);
    void TakeFreePick(AbilitySlotKind kind);
    void BuyExtraPick(AbilitySlotKind kind);
    void OnExtraPickRewarded();
    void OnExtraPickDeclined(bool played);
    void RerollHandler();
    void OnRerollRewarded();
    void OnRerollDeclined(bool played);
    void PlayHandler();
    void SaveAndEquipAbility(AbilitySlotKind kind);
    void FlyAbilityCoins(int amount);
    static void AddAbilityCoinsToBalance(int amount);
    static void ClaimStealthItem();
    void ShowNoAdToast() const;
    bool VideoRunning() const { return _pickOffer.IsWaiting() || _rerollOffer.IsWaiting(); }

    int _nSelected = 0;
    std::optional<AbilitySlotKind> _rvAbilityKind;
    std::vector<AbilitySlotKind> _abilitiesToAdd;
    std::vector<AbilitySlotKind> _offer;
    bool _withReroll = true;
    // An extra pick bought with a video ends the spins again for this visit.
    bool _rerollLocked = false;
    engine::SubscriptionId _selectSubscription = 0;
    bool _isSubscribed = false;
    engine::ecs::DelayedCallHandle _spinCall;
    RewardedOffer _pickOffer;
    RewardedOffer _rerollOffer;
};

}  // namespace duskveil

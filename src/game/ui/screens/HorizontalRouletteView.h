#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/data/AbilitySlotKind.h"
#include "game/ui/toolkit/UIElement.h"

namespace engine {
class GameObject;
}

namespace duskveil {

class HorizontalSlotView;

// The row of reels of the ability roulette. It makes its reels when created, fills them with an
// offer (one kind per reel, the reels in use centred, the others hidden), spins them and tells
// when all have stopped; a tap on a stopped reel is passed on as the kind taken.
class HorizontalRouletteView : public UIElement {
  public:
    engine::Event<> EventAnimationComplete;
    engine::Event<AbilitySlotKind> EventSelect;

    // Set in the template.
    std::string abilitySlotPrefab;  // resource path of one reel
    engine::Ref<engine::GameObject> container;
    float slotsCount = 3;
    float slotsInterval = 250.0f;

    // Hides titles and video icons and binds kinds[i] to reel i; reels beyond the offer are
    // hidden, the others centred. More kinds than reels: a warning and nothing changes.
    HorizontalRouletteView& Fill(const std::vector<AbilitySlotKind>& kinds);
    // Spins every reel in use to its kind; the completion fires when the last one stops.
    HorizontalRouletteView& SpinAll();
    // The video icon on every reel in use that is not taken.
    HorizontalRouletteView& ShowAdIcons(bool visible);
    HorizontalRouletteView& ShowTitles(bool visible);
    // Marks the reel showing `kind` as taken.
    HorizontalRouletteView& SelectAbility(AbilitySlotKind kind);
    HorizontalRouletteView& ResetSelection();
    // One-shot: runs once when the spin in progress has ended, then is cleared.
    HorizontalRouletteView& OnAnimationComplete(std::function<void()> callback);

    bool IsSpinning() const { return _spinning > 0; }
    // Every reel, shown or not, in order.
    std::vector<HorizontalSlotView*> Slots() const;
    // The reels in use, left to right.
    std::vector<HorizontalSlotView*> ShownSlots() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnSlotStopped(HorizontalSlotView& reel);

    struct Reel {
        engine::Ref<HorizontalSlotView> view;
        engine::SubscriptionId select = 0;
        engine::SubscriptionId stopped = 0;
    };
    std::vector<Reel> _slots;
    int _finishCount = 0;
    int _spinning = 0;
    std::function<void()> _animationCompleteCallback;
};

}  // namespace duskveil

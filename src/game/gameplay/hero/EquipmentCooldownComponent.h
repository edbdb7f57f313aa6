#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace duskveil {

// Where a piece of equipment is in its use cycle. The HUD draws the attack button from it.
enum class EquipmentState : int {
    EMPTY_STOCK = 0,
    UNACTIVE = 1,
    ACTIVE = 2,  // ready to use
    USING = 3,
    COOLDOWN = 4,
};

enum class EquipmentCanUseReason : int {
    CAN_USE = 0,
    NOT_ACTIVE = 1,
    NOT_ENOUGHT = 2,
    ALREADY_USING = 3,
};

// The use / cool down / ready cycle shared by everything the hero uses: the weapon (used, cools
// down, ready again) and the hide-in-box ability (used until stopped). Timers advance only when
// the owner calls UpdateIt, once per physics step, so the component has no per-frame work.
//
// IsEnabled says whether the equipment may become ready (for the weapon: an enemy is in the
// attack zone). A running use or cooldown always finishes first and only then looks at it.
class EquipmentCooldownComponent : public engine::Component {
  public:
    engine::Event<EquipmentState> OnStateChanged;
    engine::Event<bool> OnIsEnabledChanged;
    engine::Event<> OnUse;
    engine::Event<> OnStopUse;

    // Tuning, set by the owner before use (seconds).
    float CooldownDuration = 0.0f;
    float UseDuration = 0.0f;
    // Stock and amount one use needs; only for consumables (neither the weapon nor the box is).
    int N = 0;
    int ConsumeCount = 0;
    bool IsConsumable = false;
    // A use ends by itself after UseDuration (the weapon), or only when stopped (the box).
    bool IsAutoFinishable = false;
    bool IsStopable = false;

    EquipmentState State() const { return _state; }
    bool IsEnabled() const { return _isEnabled; }
    float UseTimeLeft() const { return _useTimeLeft; }
    float CooldownTimeLeft() const { return _cooldownTimeLeft; }

    // Only when ACTIVE and in stock. A use with nothing to wait for (auto-finishing, UseDuration 0)
    // goes straight to COOLDOWN; OnUse is raised either way.
    void Use();
    // Only while USING a stoppable equipment.
    void StopUse();
    // Ready at once, whatever IsEnabled says (each level starts with a ready weapon).
    void Reset();
    void SetIsEnabled(bool enabled);
    EquipmentCanUseReason CanUse() const;

    // Advances the running use or cooldown by dt seconds.
    virtual void UpdateIt(float dt);

  protected:
    bool WantsUpdates() const override { return false; }

  private:
    bool IsOutOfStock() const { return IsConsumable && N < ConsumeCount; }
    void SetState(EquipmentState state);
    void EndUse();
    void Settle();

    EquipmentState _state = EquipmentState::UNACTIVE;
    bool _isEnabled = false;
    float _useTimeLeft = 0.0f;
    float _cooldownTimeLeft = 0.0f;
};

}  // namespace duskveil

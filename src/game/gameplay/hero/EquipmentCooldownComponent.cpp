/*
 * Runs an item's cycle from ACTIVE through USING and COOLDOWN back to ACTIVE, or to UNACTIVE or
 * EMPTY_STOCK when it is disabled or out of stock. Changes go through SetState, which arms the
 * timer of the new state before raising OnStateChanged. The timers run only while UpdateIt is
 * called.
 */
#include "game/gameplay/hero/EquipmentCooldownComponent.h"

#include "engine/core/Log.h"

namespace duskveil {

void EquipmentCooldownComponent::SetState(EquipmentState state) {
    if (state == _state) {
        return;
    }
    if (state == EquipmentState::COOLDOWN) {
        _cooldownTimeLeft = CooldownDuration;
    } else if (state == EquipmentState::USING) {
        _useTimeLeft = UseDuration;
    }
    _state = state;
    OnStateChanged.Raise(state);
}

void EquipmentCooldownComponent::Use() {
    if (_state != EquipmentState::ACTIVE || IsOutOfStock()) {
        return;
    }
    // Raised while the state is still ACTIVE; the move to USING or COOLDOWN comes after the
    // listeners have run.
    OnUse.Raise();
    // Auto finish with a UseDuration of 0 skips USING and goes straight to COOLDOWN.
    const bool waitsForUse = !IsAutoFinishable || UseDuration > 0.0f;
    SetState(waitsForUse ? EquipmentState::USING : EquipmentState::COOLDOWN);
}

void EquipmentCooldownComponent::StopUse() {
    if (_state != EquipmentState::USING || !IsStopable) {
        return;
    }
    // The state has already moved on when OnStopUse is raised; a use that runs out in UpdateIt
    // raises no OnStopUse.
    EndUse();
    OnStopUse.Raise();
}

void EquipmentCooldownComponent::EndUse() {
    // An early stop can leave time here, and Settle refuses to pick a state while either timer is
    // above zero.
    _useTimeLeft = 0.0f;
    if (!_isEnabled) {
        SetState(EquipmentState::UNACTIVE);
    } else if (IsOutOfStock()) {
        SetState(EquipmentState::EMPTY_STOCK);
    } else {
        SetState(EquipmentState::COOLDOWN);
    }
}

void EquipmentCooldownComponent::UpdateIt(float dt) {
    if (_state == EquipmentState::COOLDOWN) {
        _cooldownTimeLeft -= dt;
        if (_cooldownTimeLeft <= 0.0f) {
            _cooldownTimeLeft = 0.0f;
            Settle();
        }
    } else if (_state == EquipmentState::USING && IsAutoFinishable) {
        _useTimeLeft -= dt;
        if (_useTimeLeft <= 0.0f) {
            EndUse();
        }
    }
}

void EquipmentCooldownComponent::Settle() {
    if (_useTimeLeft > 0.0f || _cooldownTimeLeft > 0.0f) {
        engine::log::Error("Error in ResetStaticState");
        return;
    }
    if (!_isEnabled) {
        SetState(EquipmentState::UNACTIVE);
    } else if (IsOutOfStock()) {
        SetState(EquipmentState::EMPTY_STOCK);
    } else {
        SetState(EquipmentState::ACTIVE);
    }
}

void EquipmentCooldownComponent::SetIsEnabled(bool enabled) {
    if (enabled == _isEnabled) {
        return;
    }
    _isEnabled = enabled;
    OnIsEnabledChanged.Raise(enabled);
    // A use or cooldown runs to its end first; EndUse or Settle then reads the new flag.
    if (_state != EquipmentState::USING && _state != EquipmentState::COOLDOWN) {
        Settle();
    }
}

void EquipmentCooldownComponent::Reset() {
    _useTimeLeft = 0.0f;
    _cooldownTimeLeft = 0.0f;
    SetState(EquipmentState::ACTIVE);
}

EquipmentCanUseReason EquipmentCooldownComponent::CanUse() const {
    if (_state != EquipmentState::ACTIVE) {
        return EquipmentCanUseReason::NOT_ACTIVE;
    }
    if (IsOutOfStock()) {
        return EquipmentCanUseReason::NOT_ENOUGHT;
    }
    return EquipmentCanUseReason::CAN_USE;
}

}  // namespace duskveil

#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "game/gameplay/hero/EquipmentCooldownComponent.h"
#include "game/gameplay/hero/IHeroAbility.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace duskveil {

class HeroController;

// The hide-in-box stealth ability (the roulette's STEALTH bonus). It has no button: while it is
// enabled, a hero standing still in play, seen by no cone, not attacking and not at a chest or
// a cage turns into a box, and stops being one as soon as any of that fails. While it is a box
// the hero has no marker, so no cone can see it; unhiding gives it a new one.
//
// The conditions must first fail once in each level (the hero has moved, or been seen) before
// it can hide: standing still at the start of a level does not hide the hero.
class AbilityToBox : public EquipmentCooldownComponent, public IHeroAbility {
  public:
    HeroAbtilityType Type = HeroAbtilityType::TO_BOX;
    // Seconds of real time the conditions must hold before hiding; the hero sets 0.
    float PrewarmDuration = 0.0f;

    // Once: takes the hero, makes the box from its BoxPrefab beside it (hidden).
    void Init(HeroController& hero);
    // At each level start: the conditions must fail once again before the hero can hide.
    void ResetBeforeStartLevel() { _prewarmTimestamp = -1.0; }
    // Every physics step while the hero plays (INPUT_MOVING).
    void UpdateIt(float dt) override;
    HeroAbtilityType GetAbilityType() const override { return Type; }

    // Whether the hero may hide now.
    bool ConditionsHold() const;
    engine::GameObject* Box() const { return _boxGO.Get(); }
    double PrewarmTimestamp() const { return _prewarmTimestamp; }

  protected:
    void OnDestroy() override;

  private:
    void OnHide();
    void OnUnhide();

    engine::Ref<HeroController> _hero;
    engine::Ref<engine::GameObject> _boxGO;
    engine::Ref<engine::Rigidbody> _boxBody;
    glm::quat _boxStartRot{1.0f, 0.0f, 0.0f, 0.0f};
    double _prewarmTimestamp = -1.0;
    bool _inited = false;
    engine::SubscriptionId _use = 0;
    engine::SubscriptionId _stopUse = 0;
};

}  // namespace duskveil

/*
 * Turns the hero into a box and back by polling. Each UpdateIt first lets the base class run its
 * cooldown, then tests ConditionsHold: a failure restarts the prewarm and ends a hide in progress,
 * while success for long enough calls Use. Use and StopUse raise the events that Init subscribed
 * to, and these run OnHide and OnUnhide, which swap hero and box.
 */
#include "game/gameplay/hero/AbilityToBox.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/enemies/EyeDetectableObject.h"
#include "game/gameplay/hero/HeroController.h"

namespace duskveil {

void AbilityToBox::Init(HeroController& hero) {
    if (_inited) {
        return;
    }
    _inited = true;
    _hero = &hero;
    // A hide has no time limit: with auto finish off the state stays USING until StopUse, which
    // would do nothing if IsStopable were false.
    IsConsumable = false;
    IsAutoFinishable = false;
    IsStopable = true;
    engine::World& w = hero.world();
    engine::GameObject* parent = hero.gameObject().parent();
    engine::GameObject* box = !hero.BoxPrefab.empty() && w.resources().Has(hero.BoxPrefab)
                                  ? w.Instantiate(hero.BoxPrefab, parent)
                                  : nullptr;
    if (box != nullptr) {
        _boxGO = box;
        _boxBody = box->GetComponent<engine::Rigidbody>();
        _boxStartRot = box->transform().rotation();
        box->SetActive(false);
    }
    _use = OnUse.Subscribe([this] { OnHide(); });
    _stopUse = OnStopUse.Subscribe([this] { OnUnhide(); });
}

void AbilityToBox::OnDestroy() {
    OnUse.Unsubscribe(_use);
    OnStopUse.Unsubscribe(_stopUse);
}

bool AbilityToBox::ConditionsHold() const {
    const HeroController* hero = _hero.Get();
    if (hero == nullptr || !hero->IsInState(HeroState::INPUT_MOVING) || hero->WasMoveInput()) {
        return false;
    }
    // Tested only before hiding; once USING, this axis alone doesn't end the hide.
    if (State() == EquipmentState::ACTIVE && hero->InputAxis.x != 0.0f) {
        return false;
    }
    if (hero->IsInChestZone || hero->IsInCageZone) {
        return false;
    }
    // While hidden the hero has no marker, and no cone can see what is not there.
    const EyeDetectableObject* marker = hero->eyeDetectableObject.Get();
    return marker == nullptr || marker->observers.empty();
}

void AbilityToBox::UpdateIt(float dt) {
    EquipmentCooldownComponent::UpdateIt(dt);
    HeroController* hero = _hero.Get();
    if (hero == nullptr) {
        return;
    }
    const double now = world().time().realtimeSinceStartup;
    if (!ConditionsHold()) {
        _prewarmTimestamp = now;
        if (State() == EquipmentState::USING) {
            StopUse();
        }
        return;
    }
    // The timestamp is -1 until the conditions have failed once. A last failure at 10.0 with a
    // PrewarmDuration of 0.5 hides on the first step after 10.5.
    if (State() == EquipmentState::ACTIVE && _prewarmTimestamp > 0.0 &&
        now - _prewarmTimestamp > PrewarmDuration) {
        if (EyeDetectableObject* marker = hero->eyeDetectableObject.Get()) {
            world().Destroy(*marker);
        }
        // Cleared by hand so ConditionsHold takes the hero as unseen rather than reading the old
        // marker's observers.
        hero->eyeDetectableObject.Reset();
        Use();
    }
}

void AbilityToBox::OnHide() {
    HeroController* hero = _hero.Get();
    if (hero == nullptr) {
        return;
    }
    if (engine::GameObject* box = _boxGO.Get()) {
        box->transform().SetPositionAndRotation(hero->transform().position(), _boxStartRot);
        if (engine::Rigidbody* body = _boxBody.Get()) {
            // The body is placed along with the transform, and its velocity is zeroed so motion
            // from an earlier use isn't carried over.
            body->SetPosition(hero->transform().position());
            body->SetRotation(_boxStartRot);
            body->SetVelocity(glm::vec3(0.0f));
            body->SetKinematic(false);
        }
        box->SetActive(true);
    }
    hero->SetTransparent(true);
}

void AbilityToBox::OnUnhide() {
    HeroController* hero = _hero.Get();
    if (engine::GameObject* box = _boxGO.Get()) {
        if (engine::Rigidbody* body = _boxBody.Get()) {
            body->SetKinematic(false);
        }
        box->SetActive(false);
    }
    if (hero == nullptr) {
        return;
    }
    hero->SetTransparent(false);
    hero->eyeDetectableObject =
        &hero->gameObject().AddComponent<EyeDetectableObject>(DetectableObjectType::MAIN_HERO);
}

}  // namespace duskveil

/*
 * Opens a cage when the tagged hero enters its zone with at least one key, and otherwise raises
 * the offer. Both ways of opening meet in FreeHostage, which plays the opening, hands the hostage
 * to the hero's HostagesHandler and takes away the key bubble and the bars. The _opened flag makes
 * this happen once.
 */
#include "game/gameplay/level_objects/Cage.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/hero/HeroBuilder.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/level_objects/FreeHostageOffer.h"
#include "game/gameplay/level_objects/HostageController.h"
#include "game/gameplay/level_objects/HostagesHandler.h"
#include "game/gameplay/level_objects/LevelObjectPlay.h"

namespace duskveil {

void Cage::Awake() {
    // References already set are kept; only empty ones are searched for.
    if (animator.Get() == nullptr) {
        animator = gameObject().GetComponent<engine::Animator>();
    }
    if (hostageInCage.Get() == nullptr) {
        hostageInCage = gameObject().GetComponentInChildren<HostageController>(true);
    }
    if (engine::GameObject* bubble = keyBubble.Get()) {
        bubble->SetActive(true);
    }
}

void Cage::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (!LevelObjectPlay::IsPlaying() || _opened || !object.CompareTag(kHeroTag)) {
        return;
    }
    if (auto* hero = object.GetComponent<HeroController>()) {
        // Set before the keys are checked, so it holds for a hero without a key too.
        hero->IsInCageZone = true;
    }
    hostagesHandler = object.GetComponent<HostagesHandler>();
    const HostagesHandler* keys = hostagesHandler.Get();
    // One key is enough; a hero without a HostagesHandler counts as having none.
    if (keys == nullptr || keys->GetKeysCount() <= 0) {
        engine::log::Info("[Cage] No key in hand: the free-hostage offer is asked for.");
        OnOfferAsked.Raise(this);
        FreeHostageOffer::Show(*this);
        return;
    }
    FreeHostage();
}

void Cage::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    // _opened is not tested here, unlike on entry: the cage may have opened while the hero stood
    // inside, and his flag must still be cleared.
    if (!LevelObjectPlay::IsPlaying() || !object.CompareTag(kHeroTag)) {
        return;
    }
    if (auto* hero = object.GetComponent<HeroController>()) {
        hero->IsInCageZone = false;
    }
}

void Cage::FreeHostage() {
    if (_opened) {
        return;
    }
    if (engine::Animator* a = animator.Get()) {
        a->SetBool(kOpened, true);
    }
    // Set before the hostage is handed over, so a call back into FreeHostage from there returns at
    // once.
    _opened = true;
    engine::log::Info("[Cage] Opened; its hostage is free.");
    // Entering the zone normally fills this in; a direct call may come without it, and then the
    // hero is found by his tag.
    if (hostagesHandler.Get() == nullptr) {
        if (engine::GameObject* hero = world().FindWithTag(kHeroTag)) {
            hostagesHandler = hero->GetComponent<HostagesHandler>();
        }
    }
    HostagesHandler* handler = hostagesHandler.Get();
    HostageController* hostage = hostageInCage.Get();
    if (handler != nullptr && hostage != nullptr) {
        handler->SetHostageFree(*hostage);
    }
    if (engine::GameObject* bubble = keyBubble.Get()) {
        bubble->SetActive(false);
    }
    // Only the collider is switched off, so the bars stop blocking while their object remains.
    if (engine::Collider* solid = bars.Get()) {
        solid->SetEnabled(false);
    }
}

}  // namespace duskveil

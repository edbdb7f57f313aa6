/*
 * Holds a door's animator disabled from Start and enables it on the first kill reported by the
 * hero, using a subscription that is made in OnEnable and dropped at that kill or in OnDisable,
 * whichever comes first.
 */
#include "game/flow/TutorialDoorAnim.h"

#include "engine/anim/Animator.h"
#include "game/data/GameData.h"
#include "game/flow/GameController.h"
#include "game/flow/IGameHero.h"

namespace duskveil {
namespace {

IGameHero* TheHero() {
    GameData* data = GameData::Current();
    // Each link from the game data to the hero may be absent, and then the door gets no
    // subscription and stays still.
    GameController* controller = data == nullptr ? nullptr : data->BattleSessionData.GetGameController();
    return controller == nullptr ? nullptr : controller->HeroController();
}

}  // namespace

void TutorialDoorAnim::OnEnable() {
    IGameHero* hero = TheHero();
    if (hero == nullptr) {
        return;
    }
    _hero = dynamic_cast<engine::Component*>(hero);
    engine::Ref<TutorialDoorAnim> self(this);
    _subscription = hero->SubscribeMakeKill([self] {
        if (TutorialDoorAnim* door = self.Get()) {
            door->OnMakeKill();
        }
    });
}

// The door stands still until the first kill.
void TutorialDoorAnim::Start() {
    if (engine::Animator* door = animator.Get()) {
        door->SetEnabled(false);
    }
}

void TutorialDoorAnim::OnDisable() {
    Unsubscribe();
}

void TutorialDoorAnim::OnMakeKill() {
    // Dropped first, so later kills do not reach the door.
    Unsubscribe();
    if (engine::Animator* door = animator.Get()) {
        door->SetEnabled(true);
    }
}

void TutorialDoorAnim::Unsubscribe() {
    // Zero means not subscribed, which makes the second call, from OnDisable after a kill,
    // harmless.
    if (_subscription == 0) {
        return;
    }
    if (auto* hero = dynamic_cast<IGameHero*>(_hero.Get())) {
        hero->UnsubscribeMakeKill(_subscription);
    }
    _subscription = 0;
}

}  // namespace duskveil

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/flow/TutorialState.h"

namespace engine {
class GameObject;
}

namespace duskveil {

class ArrowJump;
class EnemyController;
class GameController;
class HeroController;
class TouchStickController;

// The first level's lesson: move with the stick, come up to a guard until he is in the attack
// zone, kill him. It follows the hero's events through TutorialState and shows the hint of each
// step: the dragging hand (TutorialMoveAnim) until the first move, then the HUD's bouncing arrow
// over the attack button while a guard is in reach, during which the stick is put away so the
// only thing left to do is to press attack. It teaches once per run, and only in a run that
// starts on level 1; a run quit before the kill teaches again next time.
//
// When the guard steps out of reach before the kill, the lesson goes back to waiting for one in
// reach: the stick comes back (shown and enabled) and the arrow goes. Without the stick nothing
// could bring a guard back into reach, and the player would be stuck; the arrow would only send
// the player to a button that has nothing to strike.
class TutorialController : public engine::Component {
  public:
    // Scene values.
    engine::Ref<duskveil::GameController> GameController;
    engine::Ref<engine::GameObject> TutorialMoveAnim;

    TutorialState State() const { return _state; }
    bool TutorialShowed() const { return _tutorialShowed; }

    // The same transitions, driven by event values; nothing in the game calls it.
    void ProcessTutorialEvent(TutorialEvent event);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

  private:
    static int StartLevel();
    void SetTutorialState(TutorialState state);
    void OnLevelStarted(int level);
    void OnMoveInputChanged(bool moving);
    void OnEnteredAttackZone();
    void OnExitAttackZone();
    void OnMakeKill();
    void FindHudParts();
    void ShowArrow(bool shown);
    void SetHintShown(bool shown);
    TouchStickController* Stick() const;
    void GiveStickBack();
    void Subscribe();
    void Unsubscribe();

    TutorialState _state = TutorialState::NO_TUTORIAL;
    bool _tutorialShowed = false;
    engine::Ref<ArrowJump> _arrow;
    engine::Ref<engine::GameObject> _stickView;
    engine::Ref<HeroController> _hero;
    engine::SubscriptionId _levelStarted = 0;
    engine::SubscriptionId _makeKill = 0;
    engine::SubscriptionId _entered = 0;
    engine::SubscriptionId _exited = 0;
    engine::SubscriptionId _moveInput = 0;
};

}  // namespace duskveil

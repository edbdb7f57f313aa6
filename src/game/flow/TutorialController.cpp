/*
 * Runs a short lesson as a state machine fed by events from the game controller and the hero.
 * OnEnable either destroys the component or enters WAIT_INPUT and subscribes. From then on each
 * handler tests the current state and, if the event fits, asks SetTutorialState for the next one,
 * which also switches the hint, the arrow and the stick. The lesson can step back or start over
 * until the kill sets _tutorialShowed. HUD objects are looked up by name when needed, and a
 * missing one skips only its own part of a step.
 */
#include "game/flow/TutorialController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ecs/Engine.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/flow/GameController.h"
#include "game/frame/A.h"
#include "game/frame/Menu.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/level_objects/ArrowJump.h"
#include "game/ui/screens/TouchStickController.h"

namespace duskveil {

namespace {
// FindHudParts looks the views up by these exact names. If a view is renamed, its part of the
// lesson is skipped without a message.
constexpr const char* kInGameViewName = "InGameView(Clone)";
constexpr const char* kTouchStickViewName = "TouchStickView(Clone)";

const char* StateName(TutorialState state) {
    switch (state) {
        case TutorialState::NO_TUTORIAL:
            return "NO_TUTORIAL";
        case TutorialState::WAIT_INPUT:
            return "WAIT_INPUT";
        case TutorialState::WAIT_FOR_ENTER_ATTACK_ZONE:
            return "WAIT_FOR_ENTER_ATTACK_ZONE";
        case TutorialState::WAIT_KILL:
            return "WAIT_KILL";
        case TutorialState::COMPLETE:
            return "COMPLETE";
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new state has no name here.
    return "";
}
}  // namespace

void TutorialController::Awake() {
    // Hides the hand for runs that turn out to have no lesson, since only WAIT_INPUT shows it.
    // Once a lesson is under way the state is no longer NO_TUTORIAL and the hint is left alone.
    if (_state == TutorialState::NO_TUTORIAL) {
        SetHintShown(false);
        _tutorialShowed = false;
    }
}

void TutorialController::OnEnable() {
    // Starting from NO_TUTORIAL means a component that is enabled again before the kill repeats
    // the lesson from its first step.
    _state = TutorialState::NO_TUTORIAL;
    if (StartLevel() != 1 || _tutorialShowed) {
        // Nothing to teach in this run.
        world().Destroy(*this);
        return;
    }
    // The first step is set up before any event can arrive, so the handlers find WAIT_INPUT and
    // not NO_TUTORIAL, which they would ignore.
    SetTutorialState(TutorialState::WAIT_INPUT);
    Subscribe();
}

// The level the run starts on: the stored one, unless a development start level replaces it.
int TutorialController::StartLevel() {
    const GameSettings* settings = GameSettings::Current();
    // Only a positive number replaces the stored level: 3 gives 3 and so no lesson, while 0 falls
    // through to the stored level. With no game data the answer is 1, which teaches.
    if (settings != nullptr && settings->StartLevelNum > 0) {
        return settings->StartLevelNum;
    }
    GameData* data = GameData::Current();
    return data != nullptr ? data->UserGameProgressData.PrefsCurrentLevel() : 1;
}

void TutorialController::OnDisable() {
    Unsubscribe();
}

void TutorialController::Subscribe() {
    // The callbacks hold a Ref and test it on each call, so an event that comes after this
    // component is gone does nothing.
    engine::Ref<TutorialController> self(this);
    // The type is written with its namespace because the member GameController hides the class
    // name inside this class.
    if (duskveil::GameController* controller = GameController.Get()) {
        _levelStarted = controller->OnLevelStarted.Subscribe([self](int level) {
            if (TutorialController* t = self.Get()) {
                t->OnLevelStarted(level);
            }
        });
    }
    _hero = world().FindObjectOfType<HeroController>(true);
    HeroController* hero = _hero.Get();
    // Without a hero the level event stays subscribed, but the lesson cannot move past WAIT_INPUT
    // by itself.
    if (hero == nullptr) {
        A::Warning("[Tutorial] No hero to follow.");
        return;
    }
    _makeKill = hero->OnMakeKill.Subscribe([self](HeroController*, EnemyController*) {
        if (TutorialController* t = self.Get()) {
            t->OnMakeKill();
        }
    });
    _entered = hero->OnEnteredAttackZone.Subscribe([self](EnemyController*) {
        if (TutorialController* t = self.Get()) {
            t->OnEnteredAttackZone();
        }
    });
    _exited = hero->OnExitAttackZone.Subscribe([self](EnemyController*) {
        if (TutorialController* t = self.Get()) {
            t->OnExitAttackZone();
        }
    });
    _moveInput = hero->OnWasMoveInputChanged.Subscribe([self](bool moving) {
        if (TutorialController* t = self.Get()) {
            t->OnMoveInputChanged(moving);
        }
    });
}

void TutorialController::Unsubscribe() {
    if (duskveil::GameController* controller = GameController.Get()) {
        controller->OnLevelStarted.Unsubscribe(_levelStarted);
    }
    if (HeroController* hero = _hero.Get()) {
        hero->OnMakeKill.Unsubscribe(_makeKill);
        hero->OnEnteredAttackZone.Unsubscribe(_entered);
        hero->OnExitAttackZone.Unsubscribe(_exited);
        hero->OnWasMoveInputChanged.Unsubscribe(_moveInput);
    }
    // The ids are cleared even if the controller or the hero is already gone, so no stale id is
    // kept for a later Unsubscribe.
    _levelStarted = _makeKill = _entered = _exited = _moveInput = 0;
}

// ---- transitions ---------------------------------------------------------------------------

void TutorialController::OnLevelStarted(int level) {
    // A restart of level 1 before the kill begins the lesson again from any step. After the kill
    // _tutorialShowed blocks it.
    if (level == 1 && !_tutorialShowed) {
        SetTutorialState(TutorialState::WAIT_INPUT);
    }
}

void TutorialController::OnMoveInputChanged(bool moving) {
    if (moving && _state == TutorialState::WAIT_INPUT) {
        SetTutorialState(TutorialState::WAIT_FOR_ENTER_ATTACK_ZONE);
    }
}

void TutorialController::OnEnteredAttackZone() {
    FindHudParts();
    if (_state == TutorialState::WAIT_FOR_ENTER_ATTACK_ZONE) {
        SetTutorialState(TutorialState::WAIT_KILL);
    }
}

// Only a guard leaving reach during the lesson's kill step sends it back: a zone emptied by a
// level reload must not skip the drag hint that the replayed level shows again.
void TutorialController::OnExitAttackZone() {
    if (_state == TutorialState::WAIT_KILL) {
        SetTutorialState(TutorialState::WAIT_FOR_ENTER_ATTACK_ZONE);
    }
}

void TutorialController::OnMakeKill() {
    if (_state == TutorialState::WAIT_KILL) {
        SetTutorialState(TutorialState::COMPLETE);
    }
}

void TutorialController::ProcessTutorialEvent(TutorialEvent event) {
    switch (event) {
        case TutorialEvent::INPUT:
            OnMoveInputChanged(true);
            break;
        case TutorialEvent::ENTERED_ATTACK_ZONE:
            OnEnteredAttackZone();
            break;
        case TutorialEvent::KILL:
            OnMakeKill();
            break;
    }
}

// ---- states ----------------------------------------------------------------------------------

void TutorialController::SetTutorialState(TutorialState state) {
    // Kept because the block after the switch depends on the step being left, and _state is
    // overwritten only at the end.
    const TutorialState previous = _state;
    switch (state) {
        case TutorialState::NO_TUTORIAL:
            break;
        case TutorialState::WAIT_INPUT:
            SetHintShown(true);
            break;
        case TutorialState::WAIT_FOR_ENTER_ATTACK_ZONE:
            SetHintShown(false);
            break;
        case TutorialState::WAIT_KILL:
            ShowArrow(true);
            if (TouchStickController* stick = Stick()) {
                stick->Hide().SetEnable(false);
            }
            break;
        case TutorialState::COMPLETE:
            if (duskveil::GameController* controller = GameController.Get()) {
                controller->BlockJoystickInput = false;
            }
            SetHintShown(false);
            ShowArrow(false);
            // ShowArrow has just run FindHudParts, so _stickView has been looked up again if it
            // was empty.
            if (engine::GameObject* view = _stickView.Get()) {
                view->SetActive(true);
            }
            _tutorialShowed = true;
            if (TouchStickController* stick = Stick()) {
                stick->Show().SetEnable(true).SetVisible(true);
            }
            break;
    }
    // Leaving the wait for the kill any other way than by the kill (the guard stepped out of
    // reach, the level restarted) hands the stick back, or the player could never move again,
    // and puts the arrow away: with nobody in reach the attack button does nothing.
    if (previous == TutorialState::WAIT_KILL && state != TutorialState::WAIT_KILL &&
        state != TutorialState::COMPLETE) {
        // For example, a guard leaving reach takes WAIT_KILL to WAIT_FOR_ENTER_ATTACK_ZONE: the
        // switch hides the hand, then this hides the arrow and returns the stick. COMPLETE is
        // excluded because its own case does both.
        ShowArrow(false);
        GiveStickBack();
    }
    _state = state;
    A::Log("[Tutorial] {0}", std::string(StateName(state)));
}

void TutorialController::GiveStickBack() {
    if (TouchStickController* stick = Stick()) {
        stick->Show().SetEnable(true);
    }
}

void TutorialController::SetHintShown(bool shown) {
    if (engine::GameObject* hint = TutorialMoveAnim.Get()) {
        hint->SetActive(shown);
    }
}

void TutorialController::ShowArrow(bool shown) {
    FindHudParts();
    ArrowJump* arrow = _arrow.Get();
    // With no arrow in the HUD the step still goes ahead, since the state does not depend on it.
    if (arrow == nullptr) {
        return;
    }
    if (shown) {
        arrow->gameObject().SetActive(true);
        arrow->StartJump();
    } else {
        arrow->StopJump();
        arrow->gameObject().SetActive(false);
    }
}

void TutorialController::FindHudParts() {
    // Each part is searched for only while its Ref is empty, so repeated calls are cheap once both
    // are found, and a HUD that appears late is picked up by a later call.
    if (_arrow.Get() == nullptr) {
        if (engine::GameObject* hud = world().FindIncludingInactive(kInGameViewName)) {
            _arrow = hud->GetComponentInChildren<ArrowJump>(true);
        }
    }
    if (_stickView.Get() == nullptr) {
        _stickView = world().FindIncludingInactive(kTouchStickViewName);
    }
}

TouchStickController* TutorialController::Stick() const {
    // Gives null when there is no engine, no menu or no stick controller in the menu, so callers
    // must test the result.
    engine::ecs::Engine* engine = engine::ecs::Engine::Current();
    Menu* menu = engine != nullptr ? engine->Get<Menu>() : nullptr;
    return menu != nullptr && menu->ContainsController<TouchStickController>()
               ? menu->GetController<TouchStickController>()
               : nullptr;
}

}  // namespace duskveil

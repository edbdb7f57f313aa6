/*
 * Connects the in-play screen to the running battle. View events are relayed outward as attack,
 * restart and cooldown end, while the hero's weapon drives the look of the attack button and the
 * cooldown. The hero may appear later than the view, so Execute keeps trying to bind until a
 * weapon is found, and releasing the view undoes the binding so that it can be made again. The
 * numbers on screen live in the view: without one, getters return 0 and setters do nothing.
 */
#include "game/ui/screens/InGameController.h"

#include "engine/ecs/Injector.h"
#include "engine/ui/Widget.h"
#include "game/data/GameData.h"
#include "game/data/WeaponModel.h"
#include "game/flow/GameController.h"
#include "game/flow/GameState.h"
#include "game/flow/IGameHero.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/services/AbTestId.h"
#include "game/services/Decision.h"
#include "game/services/RemoteConfig.h"
#include "game/ui/screens/InGameProgress.h"

namespace duskveil {

// ---- creation ---------------------------------------------------------------------------------

void InGameController::Inject(engine::ecs::Injector& injector) {
    ScreenController::Inject(injector);
    _gameController = injector.Resolve<duskveil::GameController>();
}

void InGameController::OnViewCreated(InGameView& view) {
    // These handlers capture this directly, so the ids are kept and OnViewReleased must remove
    // them.
    _viewAttack = view.EventAttack.Subscribe([this] { EventAttack.Raise(); });
    _viewRestart = view.EventRestart.Subscribe([this] { OnRestart(); });
    _viewCooldownEnd = view.EventColdownEnd.Subscribe([this] { OnCooldownEnded(); });
}

void InGameController::OnViewReleased(InGameView& view) {
    view.EventAttack.Unsubscribe(_viewAttack);
    view.EventRestart.Unsubscribe(_viewRestart);
    view.EventColdownEnd.Unsubscribe(_viewCooldownEnd);
    // Clears _inited as well, so the next Execute looks for the hero and weapon afresh.
    Unbind();
}

// Prefers the injected controller and falls back to the one held by the battle session; null when
// neither exists.
duskveil::GameController* InGameController::FindGameController() const {
    if (duskveil::GameController* injected = _gameController.Get()) {
        return injected;
    }
    GameData* data = GameData::IsCreated() ? GameData::Current() : nullptr;
    return data != nullptr ? data->BattleSessionData.GetGameController() : nullptr;
}

// ---- the binding to the hero ----------------------------------------------------------------------

void InGameController::Execute() {
    // Once bound, this costs one flag check per call.
    if (!_inited) {
        TryBind();
    }
}

// Walks from the game data to the controller, the hero and the weapon, any of which may not exist
// yet. Nothing is subscribed and _inited stays false until the whole chain is there, so a failed
// try leaves nothing to undo.
void InGameController::TryBind() {
    if (!GameData::IsCreated()) {
        return;
    }
    GameData* data = GameData::Current();
    duskveil::GameController* controller =
        data != nullptr ? data->BattleSessionData.GetGameController() : nullptr;
    IGameHero* hero = controller != nullptr ? controller->HeroController() : nullptr;
    EquipmentCooldownComponent* weapon = hero != nullptr ? hero->HeroWeapon() : nullptr;
    if (weapon == nullptr) {
        return;
    }
    _inited = true;
    _weapon = weapon;
    // Remembered because Unbind must unsubscribe from this same controller, even if the session
    // holds another by then.
    _boundController = controller;
    _weaponEnabled = weapon->OnIsEnabledChanged.Subscribe([this](bool) { EvaluateAttackLook(); });
    // The hero asks for the cooldown on every use of its weapon; the weapon's own use event is
    // that moment.
    _weaponUse = weapon->OnUse.Subscribe([this] {
        if (EquipmentCooldownComponent* w = _weapon.Get()) {
            SetCooldown(w->CooldownDuration);
        }
    });
    _weaponState = controller->OnWeaponStateChanged.Subscribe([this](EquipmentState state) {
        // The stored state only filters out repeats; the look itself is worked out from the
        // weapon.
        if (_equipmentState != state) {
            _equipmentState = state;
            EvaluateAttackLook();
        }
    });
    // Only the concrete HeroController offers this binding; with any other kind of hero the step
    // is skipped and the rest still works.
    if (auto* heroController = dynamic_cast<HeroController*>(hero)) {
        heroController->BindAttackButton(EventAttack, _lifeline);
    }
    // The events above report changes only, so the starting look has to be set once by hand.
    EvaluateAttackLook();
}

// May be called with nothing bound: the Refs are then empty and only the fields are reset. A
// weapon or controller destroyed in the meantime is skipped the same way.
void InGameController::Unbind() {
    if (EquipmentCooldownComponent* weapon = _weapon.Get()) {
        weapon->OnIsEnabledChanged.Unsubscribe(_weaponEnabled);
        weapon->OnUse.Unsubscribe(_weaponUse);
    }
    if (duskveil::GameController* controller = _boundController.Get()) {
        controller->OnWeaponStateChanged.Unsubscribe(_weaponState);
    }
    _weapon.Reset();
    _boundController.Reset();
    _inited = false;
}

void InGameController::EvaluateAttackLook() {
    const EquipmentCooldownComponent* weapon = _weapon.Get();
    // The button looks ready only when a weapon is bound, its state is ACTIVE and it is enabled;
    // before binding it therefore looks inactive.
    const bool canAttack =
        weapon != nullptr && weapon->State() == EquipmentState::ACTIVE && weapon->IsEnabled();
    SetAttackActivity(canAttack, _attackPlace);
}

// The argument has no effect on the result: the look is worked out again from the weapon, so
// passing true does not light the button while the weapon is not ready.
void InGameController::SetIsAttackEnabled(bool aEnabled) {
    (void)aEnabled;
    EvaluateAttackLook();
}

// ---- showing and hiding ------------------------------------------------------------------------

AttackButtonKind InGameController::KindOf(const WeaponModel* weapon) {
    // No weapon counts as melee, so ShowView can pass on a null model when there is no game data
    // yet.
    return weapon != nullptr && weapon->weaponType == WeaponType::RANGE ? AttackButtonKind::Fire
                                                                        : AttackButtonKind::Melee;
}

void InGameController::ShowView() {
    GameData* data = GameData::IsCreated() ? GameData::Current() : nullptr;
    const WeaponModel* weapon = data != nullptr ? data->BattleSessionData.WeaponName() : nullptr;
    ShowAttackButton(true, KindOf(weapon));
    ShowProgress(true);
    ShowRestartButton(true);
    // A hero that was switched off since the binding has dropped its subscription; binding
    // again replaces the old one, so doing it at every start of play is safe.
    if (_inited) {
        // Uses the controller remembered by TryBind but asks it for its hero again, since the hero
        // may have changed since then.
        duskveil::GameController* controller = _boundController.Get();
        IGameHero* hero = controller != nullptr ? controller->HeroController() : nullptr;
        if (auto* heroController = dynamic_cast<HeroController*>(hero)) {
            heroController->BindAttackButton(EventAttack, _lifeline);
        }
    }
    // Without a remote config, or without a decision for this test, the button stays as shown
    // above. The decision has to come after ShowAttackButton, which would otherwise show the
    // button again.
    if (!RemoteConfig::IsInitialized()) {
        return;
    }
    Decision* decision = RemoteConfig::GetDecision(AbTestId::AutoAttack);
    if (decision == nullptr) {
        return;
    }
    // The auto-attack variant hides the button again.
    decision->Execute();
}

void InGameController::HideView() {
    // The kind passed here is just a filler for the hide call. The cash and key bars are not
    // touched, as they have their own switches.
    ShowAttackButton(false, AttackButtonKind::Melee);
    ShowProgress(false);
    ShowRestartButton(false);
}

InGameController& InGameController::ShowAttackButton(bool aVisible, AttackButtonKind aKind) {
    if (InGameView* view = View()) {
        view->ShowAttackButton(aVisible, aKind, _attackPlace);
    }
    return *this;
}

InGameController& InGameController::SetAttackActivity(bool aVisible, AttackButtonPlace aPlace) {
    if (InGameView* view = View()) {
        view->SetAttackActivity(aVisible, aPlace);
    }
    return *this;
}

InGameController& InGameController::ShowCashbar(bool aVisible) {
    // The coin count is refreshed from the saved progress before the bar is switched, so it
    // doesn't appear with an old number. This happens when hiding too.
    if (GameData* data = GameData::IsCreated() ? GameData::Current() : nullptr) {
        SetCash(data->UserGameProgressData.PrefsCoins());
    }
    if (InGameView* view = View()) {
        view->ShowCashbar(aVisible);
    }
    return *this;
}

InGameController& InGameController::ShowKeybar(bool aVisible) {
    if (InGameView* view = View()) {
        view->ShowKeybar(aVisible);
    }
    return *this;
}

InGameController& InGameController::ShowRestartButton(bool aVisible) {
    if (InGameView* view = View()) {
        view->ShowRestartButton(aVisible);
    }
    return *this;
}

InGameController& InGameController::ShowProgress(bool aVisible) {
    if (InGameView* view = View()) {
        view->ShowProgress(aVisible);
    }
    return *this;
}

// ---- values ------------------------------------------------------------------------------------

int InGameController::Cash() const {
    const InGameView* view = View();
    return view != nullptr ? view->Cash() : 0;
}

InGameController& InGameController::SetCash(int value) {
    // With no view the value is dropped, not kept for later, so it must be set again once a view
    // exists.
    if (InGameView* view = View()) {
        view->SetCash(value);
    }
    return *this;
}

int InGameController::Keys() const {
    const InGameView* view = View();
    return view != nullptr ? view->Keys() : 0;
}

InGameController& InGameController::SetKeys(int value) {
    if (InGameView* view = View()) {
        view->SetKeys(value);
    }
    return *this;
}

int InGameController::RequireKills() const {
    const InGameView* view = View();
    // The kill target and the kill count are both read from the progress dots, which needs a view
    // and its progress part; if either is missing the result is 0.
    const InGameProgress* dots = view != nullptr ? view->progress.Get() : nullptr;
    return dots != nullptr ? dots->Total() : 0;
}

InGameController& InGameController::SetRequireKills(int value) {
    InGameView* view = View();
    if (InGameProgress* dots = view != nullptr ? view->progress.Get() : nullptr) {
        dots->SetTotal(value);
    }
    return *this;
}

int InGameController::Kills() const {
    const InGameView* view = View();
    const InGameProgress* dots = view != nullptr ? view->progress.Get() : nullptr;
    return dots != nullptr ? dots->Value() : 0;
}

InGameController& InGameController::SetKills(int value) {
    InGameView* view = View();
    // The same two checks as in the getter: without a view or its dots the new count is ignored.
    if (InGameProgress* dots = view != nullptr ? view->progress.Get() : nullptr) {
        dots->SetValue(value);
    }
    return *this;
}

// ---- cooldown and restart ----------------------------------------------------------------------

InGameController& InGameController::SetCooldown(float aValue) {
    // Called on each use of the bound weapon with that weapon's CooldownDuration. The view raises
    // EventColdownEnd in turn, which leads to OnCooldownEnded.
    if (InGameView* view = View()) {
        view->SetCooldown(aValue);
    }
    return *this;
}

InGameController& InGameController::OnColdownEnd(std::function<void()> callback) {
    // Only stored here; OnCooldownEnded runs it when the view reports the end.
    _coldownCallback.Set(std::move(callback));
    return *this;
}

void InGameController::OnCooldownEnded() {
    _coldownCallback.Run();
}

void InGameController::OnRestart() {
    // The controls are hidden before the state change, and also when no controller is found to
    // carry it out.
    HideView();
    // Looked up here instead of using _boundController, so a restart also works before the hero
    // has been bound.
    if (duskveil::GameController* controller = FindGameController()) {
        controller->SetState(GameState::LevelReplay);
    }
}

// ---- where coins and keys fly -----------------------------------------------------------------

glm::vec3 InGameController::GetCashBarPosition() {
    InGameView* view = View();
    const engine::ui::Widget* bar = view != nullptr ? view->cashbarContainer.Get() : nullptr;
    // A missing view or bar gives the zero vector, which callers can't tell from a bar that really
    // sits at the origin.
    return bar != nullptr ? view->BarPosition(*bar) : glm::vec3(0.0f);
}

glm::vec3 InGameController::GetKeyBarPosition() {
    InGameView* view = View();
    // Follows the same rule as the cash bar, with zero standing for no key bar.
    const engine::ui::Widget* bar = view != nullptr ? view->keybarContainer.Get() : nullptr;
    return bar != nullptr ? view->BarPosition(*bar) : glm::vec3(0.0f);
}

}  // namespace duskveil

#include "game/flow/FlowScreens.h"

// Each empty body below is where the named screen operation is called once that screen is built;
// the screens are reached through the Menu scenario, as the touch stick already is.

#include "game/flow/GameController.h"
#include "game/frame/FindController.h"
#include "game/ui/screens/EndLevelController.h"
#include "game/ui/screens/FailController.h"
#include "game/ui/screens/InGameController.h"
#include "game/ui/screens/TouchStickController.h"

namespace duskveil {

namespace {

InGameController* Hud() {
    return FindController<InGameController>();
}

// Null before the UI exists (tests of the flow alone).
TouchStickController* Stick() {
    return FindController<TouchStickController>();
}

}  // namespace

void FlowScreens::SubscribeScreenEvents(GameController& controller) {
    UnsubscribeScreenEvents();
    engine::Ref<GameController> target(&controller);
    auto on = [this, target](engine::Event<>& event, void (GameController::*handler)()) {
        _subscriptions.emplace_back(&event, event.Subscribe([target, handler] {
            if (GameController* c = target.Get()) {
                (c->*handler)();
            }
        }));
    };
    if (FailController* fail = FindController<FailController>()) {
        on(fail->OnSkipLevel, &GameController::OnLevelFailSkipClicked);
        on(fail->OnContinue, &GameController::OnFailContinueClicked);
    }
    if (EndLevelController* levelEnd = FindController<EndLevelController>()) {
        on(levelEnd->OnNextLevel, &GameController::OnNextLevelClicked);
    }
    // UnlockSkinController, ShopController: OnHeroChangedSkin(skin) -> dress the hero.
    // FreeHostageController: OnHostageFree(cage) -> cage.FreeHostage(); OnWindowOpened -> hide
    //   the HUD, hide and disable the stick; OnWindowClosed -> show the HUD, show and enable it.
    // HorizontalAbilitiesController: EventRouletteEquiped -> OnAbilityFinishChoose.
    // LobbyController: EventGoToShop -> OnGoToShop. ShopController: EventShopClose -> OnCloseShop.
}

// The screens live as long as the Menu scenario, which outlives the game controller's use of
// them; an event whose screen has gone is skipped.
void FlowScreens::UnsubscribeScreenEvents() {
    FailController* fail = FindController<FailController>();
    EndLevelController* levelEnd = FindController<EndLevelController>();
    for (auto& [event, id] : _subscriptions) {
        const bool alive = (fail != nullptr && (event == &fail->OnSkipLevel || event == &fail->OnContinue)) ||
                           (levelEnd != nullptr && event == &levelEnd->OnNextLevel);
        if (alive) {
            event->Unsubscribe(id);
        }
    }
    _subscriptions.clear();
}

void FlowScreens::SetUpLevelStart(int progress, int total, int level) {
    // StartLevelController: SetUp(progress, total, level).
    (void)progress;
    (void)total;
    (void)level;
}

void FlowScreens::ShowLevelStart() {}  // StartLevelController.ShowView
void FlowScreens::HideLevelStart() {}  // StartLevelController.HideView

void FlowScreens::ShowTransition(bool withPreloader) {  // TransitionController.Show(withPreloader)
    (void)withPreloader;
}
void FlowScreens::HideTransition() {}  // TransitionController.Hide

void FlowScreens::ShowTransitionThen(std::function<void()> onClosed) {
    // TransitionController.OnComplete(onClosed).Show(): until the curtain exists there is no
    // closing to wait for.
    if (onClosed) {
        onClosed();
    }
}

void FlowScreens::ShowLobby() {}  // LobbyController.ShowView
void FlowScreens::HideLobby() {}  // LobbyController.HideView

void FlowScreens::ShowHud() {
    if (InGameController* hud = Hud()) {
        hud->ShowView();
    }
}
void FlowScreens::HideHud() {
    if (InGameController* hud = Hud()) {
        hud->HideView();
    }
}
void FlowScreens::SetHudRequireKills(int kills) {
    if (InGameController* hud = Hud()) {
        hud->SetRequireKills(kills);
    }
}
void FlowScreens::SetHudKills(int kills) {
    if (InGameController* hud = Hud()) {
        hud->SetKills(kills);
    }
}
void FlowScreens::ShowHudProgress() {
    if (InGameController* hud = Hud()) {
        hud->ShowProgress(true);
    }
}
void FlowScreens::ShowCoinBar() {
    if (InGameController* hud = Hud()) {
        hud->ShowCashbar(true);
    }
}
void FlowScreens::ShowKeyBar() {
    if (InGameController* hud = Hud()) {
        hud->ShowKeybar(true);
    }
}
void FlowScreens::HideKeyBar() {
    if (InGameController* hud = Hud()) {
        hud->ShowKeybar(false);
    }
}

// The first touch starts the level; the stick shows itself at the next release.
void FlowScreens::ShowTouchStickInvisible(std::function<void()> onFirstTouch) {
    TouchStickController* stick = Stick();
    if (stick == nullptr) {
        return;
    }
    stick->Show().SetVisible(false).SetOnTouchCallBack([stick, onFirstTouch] {
        if (onFirstTouch) {
            onFirstTouch();
        }
        stick->SetOnReleaseCallBack([stick] { stick->SetVisible(true); });
    });
}

void FlowScreens::HideTouchStick() {
    if (TouchStickController* stick = Stick()) {
        stick->Hide();
    }
}

void FlowScreens::HideAndDisableTouchStick() {
    if (TouchStickController* stick = Stick()) {
        stick->Hide().SetEnable(false);
    }
}

void FlowScreens::ShowAndEnableTouchStick() {
    if (TouchStickController* stick = Stick()) {
        stick->Show().SetEnable(true);
    }
}

void FlowScreens::EnableTouchStickInvisible() {
    if (TouchStickController* stick = Stick()) {
        stick->SetEnable(true).SetVisible(false);
    }
}

bool FlowScreens::ShowRoulette() { return false; }    // HorizontalAbilitiesController.Show
void FlowScreens::ShowFailScreen() {
    if (FailController* fail = FindController<FailController>()) {
        fail->Show();
    }
}

void FlowScreens::ShowLevelEnd() {
    if (EndLevelController* levelEnd = FindController<EndLevelController>()) {
        levelEnd->ShowView();
    }
}

void FlowScreens::ShowShop() {}        // ShopController.ShowView
void FlowScreens::HideCurtain() {}     // TransitionController.Hide

void FlowScreens::PauseHealthBars(bool paused) {  // Gameplay scenario's HealthBarSystem.Pause
    (void)paused;
}

}  // namespace duskveil

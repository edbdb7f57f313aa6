#include "game/flow/FlowScreens.h"

// Each empty body below is where the named screen operation is called once that screen is built;
// the screens are reached through the Menu scenario, as the touch stick already is.

#include "game/flow/GameController.h"
#include "game/frame/MenuControllers.h"
#include "game/ui/screens/InGameController.h"
#include "game/ui/screens/LobbyController.h"
#include "game/ui/screens/StartLevelController.h"
#include "game/ui/screens/TouchStickController.h"
#include "game/ui/screens/TransitionController.h"

namespace duskveil {

namespace {

// The screens of the Menu scenario; each null before the UI exists (tests of the flow alone).
InGameController* Hud() {
    return FindMenuController<InGameController>();
}
TouchStickController* Stick() {
    return FindMenuController<TouchStickController>();
}
StartLevelController* LevelStart() {
    return FindMenuController<StartLevelController>();
}
TransitionController* Curtain() {
    return FindMenuController<TransitionController>();
}
LobbyController* Lobby() {
    return FindMenuController<LobbyController>();
}

}  // namespace

void FlowScreens::SubscribeScreenEvents(GameController& controller) {
    // FailController: OnSkipLevel -> OnLevelFailSkipClicked, OnContinue -> OnFailContinueClicked.
    // EndLevelController: OnNextLevel -> OnNextLevelClicked.
    // UnlockSkinController, ShopController: OnHeroChangedSkin(skin) -> dress the hero.
    // FreeHostageController: OnHostageFree(cage) -> cage.FreeHostage(); OnWindowOpened -> hide
    //   the HUD, hide and disable the stick; OnWindowClosed -> show the HUD, show and enable it.
    // HorizontalAbilitiesController: EventRouletteEquiped -> OnAbilityFinishChoose.
    // ShopController: EventShopClose -> OnCloseShop.
    UnsubscribeScreenEvents();
    if (LobbyController* lobby = Lobby()) {
        engine::Ref<GameController> target(&controller);
        _lobby = lobby;
        _goToShop = lobby->EventGoToShop.Subscribe([target] {
            if (GameController* c = target.Get()) {
                c->OnGoToShop();
            }
        });
    }
}

void FlowScreens::UnsubscribeScreenEvents() {
    if (_lobby != nullptr && _lobby == Lobby()) {
        _lobby->EventGoToShop.Unsubscribe(_goToShop);
    }
    _lobby = nullptr;
    _goToShop = 0;
}

void FlowScreens::SetUpLevelStart(int progress, int total, int level) {
    if (StartLevelController* start = LevelStart()) {
        start->SetProgressTotal(total).SetProgress(progress).SetLevel(level);
    }
}

void FlowScreens::ShowLevelStart() {
    if (StartLevelController* start = LevelStart()) {
        start->Show();
    }
}
void FlowScreens::HideLevelStart() {
    if (StartLevelController* start = LevelStart()) {
        start->Hide();
    }
}

void FlowScreens::ShowTransition(bool withPreloader) {
    if (TransitionController* curtain = Curtain()) {
        curtain->Show(withPreloader);
    }
}
void FlowScreens::HideTransition() {
    if (TransitionController* curtain = Curtain()) {
        curtain->Hide();
    }
}

void FlowScreens::WhenCurtainIsUp(std::function<void()> then) {
    TransitionController* curtain = Curtain();
    if (curtain != nullptr && curtain->IsVisible() && curtain->IsFading()) {
        curtain->OnComplete(std::move(then));
        return;
    }
    if (then) {
        then();
    }
}

void FlowScreens::ShowTransitionThen(std::function<void()> onClosed) {
    TransitionController* curtain = Curtain();
    if (curtain == nullptr) {
        // Without a curtain there is no closing to wait for.
        if (onClosed) {
            onClosed();
        }
        return;
    }
    curtain->OnComplete(std::move(onClosed)).Show();
}

void FlowScreens::ShowLobby() {
    if (LobbyController* lobby = Lobby()) {
        lobby->Show();
    }
}
void FlowScreens::HideLobby() {
    if (LobbyController* lobby = Lobby()) {
        lobby->Hide();
    }
}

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

bool FlowScreens::ShowRoulette() {
    return false;
}  // HorizontalAbilitiesController.Show
bool FlowScreens::ShowFailScreen() {
    return false;
}  // FailController.Show
bool FlowScreens::ShowLevelEnd() {
    return false;
}  // EndLevelController.ShowView
void FlowScreens::ShowShop() {}  // ShopController.ShowView
void FlowScreens::HideCurtain() {
    HideTransition();
}

void FlowScreens::PauseHealthBars(bool paused) {  // Gameplay scenario's HealthBarSystem.Pause
    (void)paused;
}

}  // namespace duskveil

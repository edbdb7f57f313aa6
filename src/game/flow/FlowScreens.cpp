#include "game/flow/FlowScreens.h"

// Each body below is where the named screen operation is called once that screen is built; the
// screens reach the controller through Menu::GetController<T>() of the Menu scenario
// (engine::ecs::Engine::Current()->Get<Menu>()).

namespace duskveil {

void FlowScreens::SubscribeScreenEvents(GameController& controller) {
    // FailController: OnSkipLevel -> OnLevelFailSkipClicked, OnContinue -> OnFailContinueClicked.
    // EndLevelController: OnNextLevel -> OnNextLevelClicked.
    // UnlockSkinController, ShopController: OnHeroChangedSkin(skin) -> dress the hero.
    // FreeHostageController: OnHostageFree(cage) -> cage.FreeHostage(); OnWindowOpened -> hide
    //   the HUD, hide and disable the stick; OnWindowClosed -> show the HUD, show and enable it.
    // HorizontalAbilitiesController: EventRouletteEquiped -> OnAbilityFinishChoose.
    // LobbyController: EventGoToShop -> OnGoToShop. ShopController: EventShopClose -> OnCloseShop.
    (void)controller;
}

void FlowScreens::UnsubscribeScreenEvents() {}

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

void FlowScreens::ShowHud() {}  // InGameController.ShowView
void FlowScreens::HideHud() {}  // InGameController.HideView
void FlowScreens::SetHudRequireKills(int kills) {
    (void)kills;
}  // InGameController.RequireKills
void FlowScreens::SetHudKills(int kills) {
    (void)kills;
}  // InGameController.Kills
void FlowScreens::ShowHudProgress() {}  // InGameController.ShowProgress
void FlowScreens::ShowCoinBar() {}      // InGameController.ShowCashBar
void FlowScreens::ShowKeyBar() {}       // InGameController.ShowKeyBar
void FlowScreens::HideKeyBar() {}       // InGameController.HideKeyBar

void FlowScreens::ShowTouchStickInvisible(std::function<void()> onFirstTouch) {
    // TouchStickController.Show().SetVisible(false).OnTouch(onFirstTouch).
    (void)onFirstTouch;
}
void FlowScreens::HideTouchStick() {}             // TouchStickController.Hide
void FlowScreens::HideAndDisableTouchStick() {}   // TouchStickController.Hide().SetEnabled(false)
void FlowScreens::ShowAndEnableTouchStick() {}    // TouchStickController.Show().SetEnabled(true)
void FlowScreens::EnableTouchStickInvisible() {}  // TouchStickController.SetEnabled(true).SetVisible(false)

void FlowScreens::ShowRoulette() {}    // HorizontalAbilitiesController.Show
void FlowScreens::ShowFailScreen() {}  // FailController.Show
void FlowScreens::ShowLevelEnd() {}    // EndLevelController.ShowView
void FlowScreens::ShowShop() {}        // ShopController.ShowView
void FlowScreens::HideCurtain() {}     // TransitionController.Hide

void FlowScreens::PauseHealthBars(bool paused) {  // Gameplay scenario's HealthBarSystem.Pause
    (void)paused;
}

}  // namespace duskveil

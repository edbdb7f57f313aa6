#include "game/flow/FlowScreens.h"

// Each empty body below is where the named screen operation is called once that screen is built;
// the screens are reached through the Menu scenario, as the touch stick already is.

#include "engine/ecs/Engine.h"
#include "game/frame/Gameplay.h"
#include "game/frame/Menu.h"
#include "game/gameplay/enemies/HealthBarSystem.h"
#include "game/ui/screens/InGameController.h"
#include "game/ui/screens/TouchStickController.h"

namespace duskveil {

namespace {

// The HUD, when the UI scenario has built it (headless flow tests run without one).
InGameController* Hud() {
    engine::ecs::Engine* engine = engine::ecs::Engine::Current();
    Menu* menu = engine != nullptr ? engine->Get<Menu>() : nullptr;
    return menu != nullptr && menu->ContainsController<InGameController>()
               ? menu->GetController<InGameController>()
               : nullptr;
}

// The stick of the Menu scenario; null before the UI exists (tests of the flow alone).
TouchStickController* Stick() {
    engine::ecs::Engine* engine = engine::ecs::Engine::Current();
    Menu* menu = engine == nullptr ? nullptr : engine->Get<Menu>();
    if (menu == nullptr || !menu->ContainsController<TouchStickController>()) {
        return nullptr;
    }
    return menu->GetController<TouchStickController>();
}

}  // namespace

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
bool FlowScreens::ShowFailScreen() { return false; }  // FailController.Show
bool FlowScreens::ShowLevelEnd() { return false; }    // EndLevelController.ShowView
void FlowScreens::ShowShop() {}        // ShopController.ShowView
void FlowScreens::HideCurtain() {}     // TransitionController.Hide

void FlowScreens::PauseHealthBars(bool paused) {
    engine::ecs::Engine* engine = engine::ecs::Engine::Current();
    Gameplay* gameplay = engine != nullptr ? engine->Get<Gameplay>() : nullptr;
    if (HealthBarSystem* bars = gameplay != nullptr ? gameplay->Get<HealthBarSystem>() : nullptr) {
        bars->Pause(paused);
    }
}

}  // namespace duskveil

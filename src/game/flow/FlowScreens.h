#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "game/data/HeroSkinName.h"

namespace duskveil {

class GameController;
class LobbyController;

// The game flow's calls into the screens, the touch stick and the health-bar layer, in one
// place. Each operation is the call site of one screen operation; a screen that is not built
// yet makes its operations do nothing (the comment at each says which controller fills it in).
// Nothing here pretends a screen exists: a flow step that waits for a screen (the level-end
// sequence, the fail screen's choice, the roulette) simply waits until that screen arrives or
// a caller (test, debug command) takes the step itself.
class FlowScreens {
  public:
    // GameInitialized step 3: the screens' events to the controller's handlers.
    void SubscribeScreenEvents(GameController& controller);
    // Removes what SubscribeScreenEvents added.
    void UnsubscribeScreenEvents();

    // Level-start screen (StartLevelController): the biome progress and the level number.
    void SetUpLevelStart(int progress, int total, int level);
    void ShowLevelStart();
    void HideLevelStart();

    // Transition curtain (TransitionController).
    void ShowTransition(bool withPreloader);
    // The curtain closed at once, without its fade.
    void ShowTransitionNow(bool withPreloader);
    void HideTransition();
    // Runs `then` once the curtain is fully up: at the end of a fade-in that is running, at once
    // when it is already up, down (nobody asked for it) or missing (the flow alone).
    void WhenCurtainIsUp(std::function<void()> then);
    // Shows the curtain and runs `onClosed` once it has closed. Without a curtain there is
    // nothing to wait for, so `onClosed` runs at once.
    void ShowTransitionThen(std::function<void()> onClosed);

    // Lobby (LobbyController).
    void ShowLobby();
    void HideLobby();

    // In-game HUD (InGameController).
    void ShowHud();
    void HideHud();
    void SetHudRequireKills(int kills);
    void SetHudKills(int kills);
    void ShowHudProgress();
    void ShowCoinBar();
    void ShowKeyBar();
    void HideKeyBar();

    // Touch stick (TouchStickController): shown invisible with a callback for the first touch.
    // Without the UI (the flow alone) the level is started by calling GameController::StartLevel.
    void ShowTouchStickInvisible(std::function<void()> onFirstTouch);
    void HideTouchStick();
    void HideAndDisableTouchStick();
    void ShowAndEnableTouchStick();
    void EnableTouchStickInvisible();

    // The screens each state opens.
    void ShowRoulette();    // HorizontalAbilitiesController.Show
    void ShowFailScreen();  // FailController.Show
    void ShowLevelEnd();    // EndLevelController.ShowView
    void ShowShop();        // ShopController.Show
    void HideCurtain();     // TransitionController.Hide, from the shop

    // Health-bar layer (HealthBarSystem of the Gameplay scenario).
    void PauseHealthBars(bool paused);

  private:
    void SubscribeFreeHostageOffer();

    // What SubscribeScreenEvents added: each event with its subscription.
    std::vector<std::pair<engine::Event<>*, engine::SubscriptionId>> _subscriptions;
    engine::SubscriptionId _hostageFreeSubscription = 0;
    std::vector<std::pair<engine::Event<HeroSkinName>*, engine::SubscriptionId>> _skinSubscriptions;
};

}  // namespace duskveil

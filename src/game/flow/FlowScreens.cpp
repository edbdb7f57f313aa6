/*
 * Passes the game flow's requests to the screens of the Menu scenario and carries the screens'
 * events back to the game controller. The screen operations look their screen up at each call and
 * do nothing when there is none, apart from the two curtain waits, which then run their callback
 * at once. SubscribeScreenEvents records each subscription as an event address with its id, and
 * UnsubscribeScreenEvents takes them off again from these records. The free-hostage offer is wired
 * to this class's own HUD and stick operations instead of to the controller.
 */
#include "game/flow/FlowScreens.h"

// Each empty body below is where the named screen operation is called once that screen is built;
// the screens are reached through the Menu scenario, as the touch stick already is.

#include "engine/ecs/Engine.h"
#include "game/flow/GameController.h"
#include "game/frame/Gameplay.h"
#include "game/frame/Menu.h"
#include "game/frame/MenuControllers.h"
#include "game/gameplay/enemies/HealthBarSystem.h"
#include "game/gameplay/level_objects/Cage.h"
#include "game/ui/screens/EndLevelController.h"
#include "game/ui/screens/FailController.h"
#include "game/ui/screens/FreeHostageController.h"
#include "game/ui/screens/HorizontalAbilitiesController.h"
#include "game/ui/screens/InGameController.h"
#include "game/ui/screens/LobbyController.h"
#include "game/ui/screens/ShopController.h"
#include "game/ui/screens/StartLevelController.h"
#include "game/ui/screens/TouchStickController.h"
#include "game/ui/screens/TransitionController.h"
#include "game/ui/screens/UnlockSkinController.h"

namespace duskveil {

namespace {

// The screens of the Menu scenario; each null before the UI exists (tests of the flow alone).
InGameController* Hud() {
    // The lookup is repeated at each call here and in the helpers below, and its result is not
    // stored, so callers test it for null each time.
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
HorizontalAbilitiesController* Roulette() {
    return FindMenuController<HorizontalAbilitiesController>();
}

}  // namespace

void FlowScreens::SubscribeScreenEvents(GameController& controller) {
    // Dropping the old subscriptions first makes a second call replace them. Otherwise one click
    // would run its handler twice.
    UnsubscribeScreenEvents();
    // The callbacks capture this Ref and ask it again when the event fires, so a callback that
    // finds the controller gone calls nothing.
    engine::Ref<GameController> target(&controller);
    // One helper serves every handler without arguments. It keeps the event's address beside the
    // id, because UnsubscribeScreenEvents needs the address to tell whose event it was.
    auto on = [this, target](engine::Event<>& event, void (GameController::*handler)()) {
        _subscriptions.emplace_back(&event, event.Subscribe([target, handler] {
            if (GameController* c = target.Get()) {
                (c->*handler)();
            }
        }));
    };
    if (FailController* fail = FindMenuController<FailController>()) {
        // Skip moves on to the stored level through GoToNextLevel, while Continue replays the
        // level through the LevelReplay state.
        on(fail->OnSkipLevel, &GameController::OnLevelFailSkipClicked);
        on(fail->OnContinue, &GameController::OnFailContinueClicked);
    }
    if (EndLevelController* levelEnd = FindMenuController<EndLevelController>()) {
        on(levelEnd->OnNextLevel, &GameController::OnNextLevelClicked);
    }
    if (LobbyController* lobby = Lobby()) {
        on(lobby->EventGoToShop, &GameController::OnGoToShop);
    }
    // This adds to the same list as the calls around it, so it must come after the clearing at the
    // top of this function.
    SubscribeFreeHostageOffer();
    if (ShopController* shop = FindMenuController<ShopController>()) {
        on(shop->EventShopClose, &GameController::OnCloseShop);
    }
    // This event is what takes the flow out of EquipmnetChoose. With no roulette to raise it, a
    // caller has to run OnAbilityFinishChoose itself.
    if (HorizontalAbilitiesController* roulette = Roulette()) {
        on(roulette->EventRouletteEquiped, &GameController::OnAbilityFinishChoose);
    }
    // The skin screen and the shop dress the hero.
    const auto onSkin = [this, target](engine::Event<HeroSkinName>& event) {
        // A skin event carries a HeroSkinName and is thus another type than Event<>, so these
        // subscriptions need a list of their own.
        _skinSubscriptions.emplace_back(&event, event.Subscribe([target](HeroSkinName skin) {
            if (GameController* c = target.Get()) {
                c->OnHeroChangedSkin(skin);
            }
        }));
    };
    if (UnlockSkinController* unlock = FindMenuController<UnlockSkinController>()) {
        onSkin(unlock->OnHeroChangedSkin);
    }
    if (ShopController* shop = FindMenuController<ShopController>()) {
        onSkin(shop->OnHeroChangedSkin);
    }
}

// While the offer is open the HUD and the stick make way; a video that pays opens the cage.
void FlowScreens::SubscribeFreeHostageOffer() {
    FreeHostageController* offer = FindMenuController<FreeHostageController>();
    if (offer == nullptr) {
        return;
    }
    // Opening and closing the offer changes only the HUD and the stick. The controller's state
    // stays as it was, so play is not entered anew when the window closes.
    _subscriptions.emplace_back(&offer->OnWindowOpened, offer->OnWindowOpened.Subscribe([this] {
        HideHud();
        HideAndDisableTouchStick();
    }));
    _subscriptions.emplace_back(&offer->OnWindowClosed, offer->OnWindowClosed.Subscribe([this] {
        ShowHud();
        ShowAndEnableTouchStick();
    }));
    // This event hands over a Cage*, which fits neither list, so its id has a field of its own,
    // where 0 means not subscribed.
    _hostageFreeSubscription = offer->OnHostageFree.Subscribe([](Cage* cage) {
        if (cage != nullptr) {
            cage->FreeHostage();
        }
    });
}

// The screens live as long as the Menu scenario, which outlives the game controller's use of
// them; an event whose screen has gone is skipped.
void FlowScreens::UnsubscribeScreenEvents() {
    // The screens that exist now are fetched once, and the recorded events are then matched
    // against their members.
    FailController* fail = FindMenuController<FailController>();
    EndLevelController* levelEnd = FindMenuController<EndLevelController>();
    LobbyController* lobby = Lobby();
    FreeHostageController* offer = FindMenuController<FreeHostageController>();
    ShopController* shop = FindMenuController<ShopController>();
    UnlockSkinController* unlock = FindMenuController<UnlockSkinController>();
    HorizontalAbilitiesController* roulette = Roulette();
    for (auto& [event, id] : _subscriptions) {
        // Only addresses are compared here, so the event is not touched until it is known to
        // belong to a living screen. If the fail screen has gone, its two records match nothing
        // and are simply dropped by the clear below. An event newly subscribed in
        // SubscribeScreenEvents must be added to this test too, or its subscription is never
        // removed.
        const bool alive = (fail != nullptr && (event == &fail->OnSkipLevel || event == &fail->OnContinue)) ||
                           (levelEnd != nullptr && event == &levelEnd->OnNextLevel) ||
                           (lobby != nullptr && event == &lobby->EventGoToShop) ||
                           (offer != nullptr && (event == &offer->OnWindowOpened || event == &offer->OnWindowClosed)) ||
                           (shop != nullptr && event == &shop->EventShopClose) ||
                           (roulette != nullptr && event == &roulette->EventRouletteEquiped);
        if (alive) {
            event->Unsubscribe(id);
        }
    }
    _subscriptions.clear();
    // The id is reset to 0 below even when the offer has gone, so it is not used on an offer
    // created later.
    if (offer != nullptr && _hostageFreeSubscription != 0) {
        offer->OnHostageFree.Unsubscribe(_hostageFreeSubscription);
    }
    _hostageFreeSubscription = 0;
    for (auto& [event, id] : _skinSubscriptions) {
        // The shop appears in both lists: its close event was matched above, its skin event here.
        const bool alive = (shop != nullptr && event == &shop->OnHeroChangedSkin) ||
                           (unlock != nullptr && event == &unlock->OnHeroChangedSkin);
        if (alive) {
            event->Unsubscribe(id);
        }
    }
    _skinSubscriptions.clear();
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
void FlowScreens::ShowTransitionNow(bool withPreloader) {
    if (TransitionController* curtain = Curtain()) {
        curtain->ImmediatelyShow(withPreloader);
    }
}
void FlowScreens::HideTransition() {
    if (TransitionController* curtain = Curtain()) {
        curtain->Hide();
    }
}

void FlowScreens::WhenCurtainIsUp(std::function<void()> then) {
    // The callback is put off only while the curtain is both visible and fading. In every other
    // case it runs before this function returns, so callers must be ready for both orders.
    TransitionController* curtain = Curtain();
    if (curtain != nullptr && curtain->IsVisible() && curtain->IsFading()) {
        curtain->OnComplete(std::move(then));
        return;
    }
    // Calling an empty std::function throws, so an empty callback is passed over.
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
    // The callback is handed over before Show, so the curtain already has it however soon it
    // closes.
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
// The goal and the count are separate calls: EnterGameplay sets both, and each kill afterwards
// sends only the new count.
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
    // Without a stick the callback is dropped and not run at once, unlike the curtain waits: no
    // touch has happened, so the level must not start by itself.
    TouchStickController* stick = Stick();
    if (stick == nullptr) {
        return;
    }
    // Enabled too: a screen that switched the stick off (the free-hostage offer when the level
    // ended under it) must not keep the next level from starting.
    stick->Show().SetEnable(true).SetVisible(false).SetOnTouchCallBack([stick, onFirstTouch] {
        if (onFirstTouch) {
            onFirstTouch();
        }
        stick->SetOnReleaseCallBack([stick] { stick->SetVisible(true); });
    });
}

// Leaves the enabled flag alone, unlike HideAndDisableTouchStick, which needs
// ShowAndEnableTouchStick to undo both changes.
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

// Sets no callback: when the shop closes, the next touch depends on the first-touch callback given
// at the level's load still being in place.
void FlowScreens::EnableTouchStickInvisible() {
    if (TouchStickController* stick = Stick()) {
        stick->SetEnable(true).SetVisible(false);
    }
}

void FlowScreens::ShowRoulette() {
    if (HorizontalAbilitiesController* roulette = Roulette()) {
        roulette->Show();
    }
}

void FlowScreens::ShowFailScreen() {
    if (FailController* fail = FindMenuController<FailController>()) {
        fail->Show();
    }
}

void FlowScreens::ShowLevelEnd() {
    if (EndLevelController* levelEnd = FindMenuController<EndLevelController>()) {
        levelEnd->ShowView();
    }
}

void FlowScreens::ShowShop() {
    if (ShopController* shop = FindMenuController<ShopController>()) {
        shop->Show();
    }
}
void FlowScreens::HideCurtain() {
    HideTransition();
}

void FlowScreens::PauseHealthBars(bool paused) {
    // Each step of the lookup can come up empty (no engine, no Gameplay scenario, no health-bar
    // system), and the call then does nothing.
    engine::ecs::Engine* engine = engine::ecs::Engine::Current();
    Gameplay* gameplay = engine != nullptr ? engine->Get<Gameplay>() : nullptr;
    if (HealthBarSystem* bars = gameplay != nullptr ? gameplay->Get<HealthBarSystem>() : nullptr) {
        bars->Pause(paused);
    }
}

}  // namespace duskveil

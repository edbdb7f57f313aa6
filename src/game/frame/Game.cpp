/*
 * Starts the game and drives it frame by frame. Awake publishes the injector and fills it with the
 * engine, the services found in the scene and the player's data; Start then picks the language,
 * creates the systems and the screens, subscribes to events and finally starts the first level.
 * From then on Update and FixedUpdate run the ECS engine, while handlers answer scene loading,
 * remote configuration and ads. OnDestroy gives up the configuration and ad subscriptions and the
 * global injector.
 */
#include "game/frame/Game.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/data/StoredKeys.h"
#include "game/flow/GameController.h"
#include "game/frame/A.h"
#include "game/frame/Gameplay.h"
#include "game/frame/Menu.h"
#include "game/frame/MenuControllers.h"
#include "game/services/AdWrapper.h"
#include "game/services/AppSoundPlayer.h"
#include "game/services/AppTracking.h"
#include "game/services/LanguageId.h"
#include "game/services/LanguageSelection.h"
#include "game/services/ParamTestId.h"
#include "game/services/RemoteConfig.h"
#include "game/services/StatsWrapper.h"
#include "game/services/TextLoader.h"
#include "game/ui/screens/DebriefingController.h"
#include "game/ui/screens/EndLevelController.h"
#include "game/ui/screens/FailController.h"
#include "game/ui/screens/FlyingCoinsController.h"
#include "game/ui/screens/FlyingKeysController.h"
#include "game/ui/screens/FlyingPopupController.h"
#include "game/ui/screens/HealthBarController.h"
#include "game/ui/screens/InGameController.h"
#include "game/ui/screens/LobbyController.h"
#include "game/ui/screens/StartLevelController.h"
#include "game/ui/screens/TouchStickController.h"
#include "game/ui/screens/TransitionController.h"
#include "game/ui/toolkit/ResizeScreenHandler.h"

#ifndef DUSKVEIL_VERSION
// RemoteConfigUpdateHandler compares this with a remote value, so a build that leaves it undefined
// matches only "0".
#define DUSKVEIL_VERSION "0"
#endif

namespace duskveil {

Game::Game(GameContext context) : _context(std::move(context)) {}

// Defined here, where GameData and the engine are complete types, as unique_ptr needs in order to
// delete them.
Game::~Game() = default;

// Null until Configure has made the engine, and also while the engine holds no Menu.
Menu* Game::MenuScenario() const {
    return _engine ? _engine->Get<Menu>() : nullptr;
}

void Game::Awake() {
    // Made global before it is filled, so code run by Configure can already reach it, but sees
    // only what has been registered up to that point.
    engine::ecs::Injector::SetGlobal(&_injector);
    Configure(_injector);
}

void Game::Configure(engine::ecs::Injector& container) {
    container.Register<Game>(*this);
    _engine = std::make_unique<engine::ecs::Engine>();
    container.Register<engine::ecs::Engine>(*_engine);

    // This handler, AppTracking and TextLoader must sit on the Game's own object; the other
    // components may be anywhere in the world. One that is not found is left unregistered and
    // start-up goes on.
    if (auto* resize = gameObject().GetComponent<ResizeScreenHandler>()) {
        container.Register<ResizeScreenHandler>(*resize);
    }
    if (auto* controller = world().FindObjectOfType<GameController>()) {
        container.Register<GameController>(*controller);
    }
    _gameSettings = world().FindObjectOfType<GameSettings>();
    if (GameSettings* settings = _gameSettings.Get()) {
        container.Register<GameSettings>(*settings);
    }
    _remoteConfig = world().FindObjectOfType<RemoteConfig>();
    if (RemoteConfig* remote = _remoteConfig.Get()) {
        container.Register<RemoteConfig>(*remote);
    }
    _appTracking = gameObject().GetComponent<AppTracking>();
    if (AppTracking* tracking = _appTracking.Get()) {
        container.Register<AppTracking>(*tracking);
    }
    _textLoader = gameObject().GetComponent<TextLoader>();
    if (TextLoader* texts = _textLoader.Get()) {
        container.Register<TextLoader>(*texts);
    }

    // The player's data lives for the whole run; it reads the catalogue from
    // the settings, which exist by now.
    if (_context.store != nullptr) {
        // Without a store there is no GameData, and _gameData stays null.
        _gameData = std::make_unique<GameData>(*_context.store);
    }
}

void Game::Start() {
    world().time().targetFrameRate = 60;
    SelectLanguage();

    engine::GameObject* root = world().Find("UI Root");
    // Assert takes the failure as its condition and returns after logging, so the null check below
    // is still needed.
    A::Assert(root == nullptr, "Can't find `UI Root` object on the scene!");
    _uiRoot = root;
    if (root != nullptr) {
        ActivateAll(*root);
    }

    // The systems come first because InitializeUI creates its controllers through the Menu added
    // here.
    InitializeSystems();
    InitializeUI();

    // Remote values may arrive at any time after this, and more than once.
    if (RemoteConfig* remote = _remoteConfig.Get()) {
        // The callback holds a Ref instead of this and checks it on each call, so an event that
        // arrives after the Game is gone does nothing. The scene and ad subscriptions below follow
        // the same pattern.
        engine::Ref<Game> self(this);
        _configUpdate = remote->EventConfigUpdate.Subscribe([self] {
            if (Game* game = self.Get()) {
                game->RemoteConfigUpdateHandler();
            }
        });
    }

    // Up from the first frame until the first level has loaded.
    if (TransitionController* curtain = Transition()) {
        curtain->ImmediatelyShow(true);
    }
    SubscribeAdEvents();

    GameController* controller = world().FindObjectOfType<GameController>(true);
    A::Assert(controller == nullptr, "Can't find `GameController` on the scene!");
    if (controller != nullptr) {
        // Comes last, so the curtain is up and the scene and ad handlers are in place before the
        // first load can raise an event.
        controller->StartGame();
    }
}

void Game::SelectLanguage() {
    // A language given in the context wins over the device's. SelectStartLanguage runs in both
    // cases, as the argument of value_or is evaluated first.
    const LanguageId language = _context.language.value_or(SelectStartLanguage(_context.deviceLanguage));
    if (TextLoader* texts = _textLoader.Get()) {
        texts->SetLanguage(language);
    }
    const std::string name(LanguageIdName(language));
    if (_context.store != nullptr) {
        // Written at every start, replacing the name stored by an earlier run.
        _context.store->SetString(StoredKeys::Language, name);
    }
    A::Log("[Game] Language: {0} (device language \"{1}\")", name, _context.deviceLanguage);
}

void Game::InitializeSystems() {
    _engine->Add<Menu>(0);
    _engine->Add<Gameplay>(1);
}

void Game::InitializeUI() {
    Menu* menu = MenuScenario();
    if (menu == nullptr) {
        return;
    }
    // The UI controllers, in creation order: each later screen joins this
    // list at its place.
    menu->Create<TransitionController>();
    menu->Create<FlyingCoinsController>();
    menu->Create<FlyingKeysController>();
    menu->Create<LobbyController>();
    menu->Create<InGameController>();
    menu->Create<TouchStickController>();
    menu->Create<DebriefingController>();
    menu->Create<FailController>();
    menu->Create<StartLevelController>();
    menu->Create<HealthBarController>();
    menu->Create<FlyingPopupController>();
    menu->Create<EndLevelController>();

    // After the eighteenth controller (the shop comes last): the curtain covers every level load.
    if (GameController* controller = world().FindObjectOfType<GameController>(true)) {
        engine::Ref<Game> self(this);
        _sceneStartLoading = controller->OnSceneStartLoading.Subscribe([self] {
            if (Game* game = self.Get()) {
                game->SceneStartLoadingHandler();
            }
        });
        _sceneLoaded = controller->OnSceneLoaded.Subscribe([self] {
            if (Game* game = self.Get()) {
                game->SceneLoadedHandler();
            }
        });
    }
}

// The curtain is looked up at each event, so without a TransitionController loading simply goes on
// uncovered.
void Game::SceneStartLoadingHandler() {
    if (TransitionController* curtain = Transition()) {
        curtain->Show();
    }
}

void Game::SceneLoadedHandler() {
    if (TransitionController* curtain = Transition()) {
        curtain->Hide();
    }
}

TransitionController* Game::Transition() const {
    return FindMenuController<TransitionController>();
}

void Game::ActivateAll(engine::GameObject& root) {
    // Switches on direct children only; the root and deeper objects keep their own active flags.
    for (const auto& child : root.children()) {
        if (!child->activeSelf()) {
            child->SetActive(true);
        }
    }
}

void Game::RemoteConfigUpdateHandler() {
    AppTracking* tracking = _appTracking.Get();
    // Updates can repeat, so once tracking reports itself initialised, later values change
    // nothing.
    if (tracking == nullptr || tracking->IsInitialized()) {
        return;
    }
    const auto value = RemoteConfig::GetConfig(ParamTestId::AppTracking);
    // Passes true only when the remote value equals this build's version: "0.1.0" against "0.1.0"
    // does, "0.2.0" or an absent value does not. Tracking is initialised either way, with false in
    // the second case.
    tracking->Initialize(value.has_value() && *value == DUSKVEIL_VERSION);
}

void Game::SubscribeAdEvents() {
    AdRewarded* rewarded = AdWrapper::Rewarded();
    // With no rewarded ads there is nothing to subscribe to, and the ids are left as they were.
    if (rewarded == nullptr) {
        return;
    }
    rewarded->SetAnalytics(StatsWrapper::Current());
    engine::Ref<Game> self(this);
    _adOpened = rewarded->EventOpened.Subscribe([self] {
        if (Game* game = self.Get()) {
            game->AdOpenedHandler();
        }
    });
    _adClosed = rewarded->EventClosed.Subscribe([self] {
        if (Game* game = self.Get()) {
            game->AdClosedHandler();
        }
    });
}

void Game::UnsubscribeAdEvents() {
    if (AdRewarded* rewarded = AdWrapper::Rewarded()) {
        rewarded->EventOpened.Unsubscribe(_adOpened);
        rewarded->EventClosed.Unsubscribe(_adClosed);
    }
    // Zero marks the absence of a subscription; the ids are cleared even when the rewarded ads are
    // no longer there to unsubscribe from.
    _adOpened = _adClosed = 0;
}

void Game::AdOpenedHandler() {
    if (AppSoundPlayer* sounds = AppSoundPlayer::Current()) {
        sounds->MuteAllSoundsForAds(true);
    }
}

void Game::AdClosedHandler() {
    if (AppSoundPlayer* sounds = AppSoundPlayer::Current()) {
        sounds->MuteAllSoundsForAds(false);
    }
}

void Game::Update() {
    // Uses the engine made in Configure, so Awake must have run before the first update.
    _engine->Execute(world().time().deltaTime);
}

void Game::FixedUpdate() {
    _engine->ExecuteFixed();
}

void Game::OnDestroy() {
    // A zero id means Start never subscribed, for example because no RemoteConfig was found.
    if (RemoteConfig* remote = _remoteConfig.Get(); remote != nullptr && _configUpdate != 0) {
        remote->EventConfigUpdate.Unsubscribe(_configUpdate);
    }
    UnsubscribeAdEvents();
    // The global pointer leads to a member of this object and must not outlive it. It is cleared
    // only while it still points here, so an injector installed since by another owner stays in
    // place.
    if (engine::ecs::Injector::Global() == &_injector) {
        engine::ecs::Injector::SetGlobal(nullptr);
    }
}

}  // namespace duskveil

#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ecs/Engine.h"
#include "engine/ecs/Injector.h"
#include "game/frame/GameContext.h"

namespace engine {
class GameObject;
}

namespace duskveil {

class GameData;
class GameSettings;
class RemoteConfig;
class AppTracking;
class TextLoader;
class Menu;
class TransitionController;

// The bootstrap. When created it fills the injection container with the
// game's singletons and creates the ECS engine; on its first frame it builds
// the scenarios and the UI controllers, chooses the language and starts the
// game; afterwards it forwards every frame and physics step to the engine.
class Game : public engine::Component {
  public:
    explicit Game(GameContext context);
    ~Game() override;

    engine::ecs::Engine& Engine() const { return *_engine; }
    engine::ecs::Injector& Injector() { return _injector; }
    Menu* MenuScenario() const;
    engine::GameObject* UIRoot() const { return _uiRoot.Get(); }

    GameSettings* Settings() const { return _gameSettings.Get(); }
    RemoteConfig* Remote() const { return _remoteConfig.Get(); }
    AppTracking* Tracking() const { return _appTracking.Get(); }
    TextLoader* Texts() const { return _textLoader.Get(); }

    // Start-up steps, public for the tests that check them one by one.
    void SelectLanguage();
    void InitializeSystems();
    void InitializeUI();
    static void ActivateAll(engine::GameObject& root);

    void RemoteConfigUpdateHandler();
    // The game controller's level loads: the curtain goes up and comes down.
    void SceneStartLoadingHandler();
    void SceneLoadedHandler();
    // The rewarded video's opened and closed events: the whole mix is silent while it plays.
    void AdOpenedHandler();
    void AdClosedHandler();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    void Configure(engine::ecs::Injector& container);
    TransitionController* Transition() const;
    void SubscribeAdEvents();
    void UnsubscribeAdEvents();

    GameContext _context;
    engine::ecs::Injector _injector;
    std::unique_ptr<engine::ecs::Engine> _engine;
    std::unique_ptr<GameData> _gameData;
    engine::Ref<engine::GameObject> _uiRoot;
    engine::Ref<GameSettings> _gameSettings;
    engine::Ref<RemoteConfig> _remoteConfig;
    engine::Ref<AppTracking> _appTracking;
    engine::Ref<TextLoader> _textLoader;
    engine::SubscriptionId _configUpdate = 0;
    engine::SubscriptionId _sceneStartLoading = 0;
    engine::SubscriptionId _sceneLoaded = 0;
    engine::SubscriptionId _adOpened = 0;
    engine::SubscriptionId _adClosed = 0;
};

}  // namespace duskveil

#include "game/frame/GameHost.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/TouchInput.h"
#include "engine/nav/NavigationSystem.h"
#include "game/data/GameSettings.h"
#include "game/frame/EntityRegistrator.h"
#include "game/frame/Game.h"
#include "game/services/AppTracking.h"
#include "game/services/RemoteConfig.h"
#include "game/services/RemoteValuesService.h"
#include "game/services/TextLoader.h"

namespace duskveil {

std::unique_ptr<GameHost> GameHost::Create(const GameHostOptions& options, std::string* error) {
    std::unique_ptr<GameHost> host(new GameHost());
    host->_options = options;
    if (!host->LoadContent(error)) {
        return nullptr;
    }
    host->_prefs = engine::Preferences::Open(options.dataDir);
    if (!host->_prefs) {
        *error = "cannot open the stored preferences in " + options.dataDir.string();
        return nullptr;
    }
    host->_store = std::make_unique<DataLoadSave>(*host->_prefs);
    host->_world = std::make_unique<engine::World>(engine::WorldOptions{options.seed, "Start"});
    host->AddServices();
    GameHost* self = host.get();
    host->_world->RegisterSceneBuilder("Start", [self](engine::Scene& scene) { self->BuildStartScene(scene); });
    host->_world->LoadSceneNow("Start");
    return host;
}

GameHost::~GameHost() {
    // The world's components hold references into the store; they go first.
    _world.reset();
}

bool GameHost::LoadContent(std::string* error) {
    const auto& dir = _options.contentDir;
    auto player = PlayerDataContent::Load(dir);
    if (!player.value) {
        *error = player.error;
        return false;
    }
    _playerData = std::move(*player.value);

    const auto texts = _texts.LoadFile(Duskveil3DLocalization::DefaultPath(dir));
    if (!texts.Ok()) {
        *error = texts.error;
        return false;
    }

    auto remote = RemoteConfigContent::Load(RemoteConfigContent::DefaultPath(dir));
    if (!remote.value) {
        *error = remote.error;
        return false;
    }
    _remoteConfig = std::move(*remote.value);
    return true;
}

void GameHost::AddServices() {
    _world->AddService<engine::TouchInput>();
    _world->AddService<engine::AnimationSystem>();
    _world->AddService<engine::NavigationSystem>();
    engine::AudioOptions audio;
    audio.silent = _options.headless;
    _world->AddService<engine::AudioSystem>(audio);
}

void GameHost::BuildStartScene(engine::Scene& scene) {
    (void)scene;
    engine::World& w = *_world;

    // Settings and remote configuration come before the bootstrap, which
    // looks them up when it is created.
    auto& settings = w.CreateObject("GameSettings").AddComponent<GameSettings>(*_store, _playerData);
    settings.StartLevelNum = _options.startLevel;

    engine::GameObject& remote = w.CreateObject("RemoteConfig");
    const std::filesystem::path remoteFile = _options.remoteConfig.empty()
                                                 ? RemoteValuesService::DefaultPath(_options.dataDir)
                                                 : _options.remoteConfig;
    auto& values = remote.AddComponent<RemoteValuesService>(remoteFile);
    remote.AddComponent<RemoteConfig>(engine::Ref<RemoteValuesService>(&values), _remoteConfig.Build(remote));

    engine::GameObject& uiRoot = w.CreateObject("UI Root");
    (void)uiRoot;

    engine::GameObject& game = w.CreateObject("Game");
    game.AddComponent<Game>(GameContext{_store.get(), _options.deviceLanguage});
    game.AddComponent<AppTracking>();
    game.AddComponent<TextLoader>(_texts);
    game.AddComponent<EntityRegistrator>();
}

}  // namespace duskveil

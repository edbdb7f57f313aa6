#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/data/DataLoadSave.h"
#include "game/data/PlayerDataContent.h"
#include "game/flow/LevelsPreset.h"
#include "game/services/LocalizationTable.h"
#include "game/services/RemoteConfigContent.h"

namespace engine {
class StartupClock;
}

namespace duskveil {

class GameController;

class EntityRegistrator;

struct GameHostOptions {
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;       // resolved, existing folder
    std::filesystem::path remoteConfig;  // empty: remote-config.json in the data folder
    std::uint64_t seed = 1;
    std::string deviceLanguage;
    int startLevel = 0;     // development start level, 0 for none
    bool headless = false;  // no window and no sound device
    // When given, Create marks its start-up phases on it (content, store, fonts, sprites, ...).
    engine::StartupClock* startup = nullptr;
};

// Everything one run of the game owns: the store, the content, the world with
// its frame services and the start scene. The program (window or headless),
// the tests and the autoplay bot all start the game through it.
class GameHost {
  public:
    // Loads and validates the content first: on any content error nothing is
    // built and the error (naming file and field) is returned.
    static std::unique_ptr<GameHost> Create(const GameHostOptions& options, std::string* error);
    ~GameHost();

    engine::World& world() { return *_world; }
    DataLoadSave& store() { return *_store; }
    const GameHostOptions& options() const { return _options; }

    void Frame(float dt) { _world->Frame(dt); }

  private:
    GameHost() = default;
    bool LoadContent(std::string* error);
    void AddServices(const std::function<void(const char*)>& mark);
    void BuildStartScene(engine::Scene& scene);
    void BuildGameFlow(EntityRegistrator& registrator);
    engine::GameObject& BuildStartHero();
    void BuildCameraFollow(GameController& controller, engine::GameObject& hero);

    GameHostOptions _options;
    std::unique_ptr<engine::Preferences> _prefs;
    std::unique_ptr<DataLoadSave> _store;
    PlayerDataContent _playerData;
    Duskveil3DLocalization _texts;
    RemoteConfigContent _remoteConfig;
    LevelsPreset _levels;
    std::unique_ptr<engine::World> _world;
};

}  // namespace duskveil

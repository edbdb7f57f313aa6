#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/RewardedVideoSdk.h"
#include "engine/core/World.h"
#include "engine/haptics/HapticsDevice.h"
#include "engine/prefs/Preferences.h"
#include "engine/social/SocialSdk.h"
#include "game/data/DataLoadSave.h"
#include "game/data/PlayerDataContent.h"
#include "game/flow/LevelsPreset.h"
#include "game/services/AnalyticsSettings.h"
#include "game/services/LanguageId.h"
#include "game/services/LocalizationTable.h"
#include "game/services/RemoteConfigContent.h"

namespace duskveil {

class GameController;

class EntityRegistrator;
class ToolkitBuilder;

struct GameHostOptions {
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;       // resolved, existing folder
    std::filesystem::path remoteConfig;  // empty: remote-config.json in the data folder
    std::uint64_t seed = 1;
    std::string deviceLanguage;
    int startLevel = 0;     // development start level, 0 for none
    bool headless = false;  // no window and no sound device
    // Makes the rewarded-video provider; unset: a provider that never has a video.
    std::function<std::unique_ptr<engine::ads::RewardedVideoSdk>()> makeAdsSdk;
    // Makes the vibration device; unset: SDL's haptics in a window, none headless.
    std::function<std::unique_ptr<engine::haptics::HapticsDevice>()> makeHaptics;
    // Development builds: the language a tester asked for (--lang), used in place of the
    // device's choice, as the console's language command would set it.
    std::optional<LanguageId> testerLanguage;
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
    engine::ads::RewardedVideoSdk& ads() { return *_ads; }
    engine::haptics::HapticsDevice& haptics() { return *_haptics; }
    const GameHostOptions& options() const { return _options; }

    void Frame(float dt) { _world->Frame(dt); }

  private:
    GameHost() = default;
    bool LoadContent(std::string* error);
    void AddServices();
    void BuildStartScene(engine::Scene& scene);
    void BuildGameFlow(EntityRegistrator& registrator);
    engine::GameObject& BuildStartHero();
    void BuildCameraFollow(GameController& controller, engine::GameObject& hero);
    void BuildServices();
    void BuildTutorial(GameController& controller);

    GameHostOptions _options;
    std::unique_ptr<engine::Preferences> _prefs;
    std::unique_ptr<DataLoadSave> _store;
    std::unique_ptr<engine::ads::RewardedVideoSdk> _ads;  // outlives the world
    std::unique_ptr<engine::haptics::HapticsDevice> _haptics;
    std::unique_ptr<engine::social::SocialSdk> _social;
    std::unique_ptr<ToolkitBuilder> _ui;
    PlayerDataContent _playerData;
    Duskveil3DLocalization _texts;
    RemoteConfigContent _remoteConfig;
    AnalyticsSettings _analytics;
    LevelsPreset _levels;
    std::unique_ptr<engine::World> _world;
};

}  // namespace duskveil

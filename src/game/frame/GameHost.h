#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include "engine/ads/HouseVideoSettings.h"
#include "engine/ads/RewardedVideoSdk.h"
#include "engine/app/AddressOpener.h"
#include "engine/review/HouseReviewMode.h"
#include "engine/review/InAppReviewService.h"
#include <glm/vec2.hpp>

#include "engine/core/World.h"
#include "engine/haptics/HapticsDevice.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/social/SocialSdk.h"
#include "game/data/DataLoadSave.h"
#include "game/data/PlayerDataContent.h"
#include "game/flow/LevelsPreset.h"
#include "game/flow/WorldPalettes.h"
#include "game/services/AdSettingsContent.h"
#include "game/services/AnalyticsSettings.h"
#include "game/services/LanguageId.h"
#include "game/services/LocalizationTable.h"
#include "game/services/RemoteConfigContent.h"

namespace engine {
class StartupClock;
class UiDrawList;
namespace ui {
class UIRoot;
}
}  // namespace engine

namespace duskveil {

class GameController;

class EntityRegistrator;
class ToolkitBuilder;

struct GameHostOptions {
    std::filesystem::path contentDir;
    // The level list to play (a biomes.json, its palettes.json beside it); empty: the content's.
    std::filesystem::path levelList;
    std::filesystem::path dataDir;       // resolved, existing folder
    std::filesystem::path remoteConfig;  // empty: remote-config.json in the data folder
    // Seconds after start-up before remote values arrive, as a download would take; and between
    // looks at their file, which is read again whenever it changes (0: never).
    float remoteConfigDelay = 0.5f;
    float remoteConfigRecheck = 1.0f;
    std::uint64_t seed = 1;
    std::string deviceLanguage;
    std::optional<LanguageId> language;  // chosen for the run; otherwise the device's picks
    int startLevel = 0;                  // development start level, 0 for none
    bool headless = false;               // no window and no sound device
    // The screen in pixels until a window reports its own (a portrait phone), and the insets a
    // notched phone would report (none on desktop).
    glm::ivec2 screenSize{414, 896};
    engine::SafeAreaInsets safeArea;
    // Makes the rewarded-video provider; unset: the house provider, set up by the ad settings
    // content (its video plays above the game, window or headless).
    std::function<std::unique_ptr<engine::ads::RewardedVideoSdk>()> makeAdsSdk;
    // Overrides the house provider's mode of the ad settings for this run.
    std::optional<engine::ads::HouseVideoMode> adsMode;
    // Makes the vibration device; unset: SDL's haptics in a window, none headless.
    std::function<std::unique_ptr<engine::haptics::HapticsDevice>()> makeHaptics;
    // How the desktop's in-app review answers (its dialog by default).
    engine::review::HouseReviewMode reviewMode = engine::review::HouseReviewMode::Dialog;
    // Makes the open-address call; unset: the system browser in a window, none headless.
    std::function<std::unique_ptr<engine::AddressOpener>()> makeAddressOpener;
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
    engine::ads::RewardedVideoSdk& ads() { return *_ads; }
    // The screens' draw list, for the window to draw over the world.
    const engine::UiDrawList* uiDrawList() const;
    // The house video's draw list while one plays (the window draws it above the UI); else null.
    const engine::UiDrawList* adsOverlay() const;
    // What the platform shows above the game's UI: the house video while one plays, else the
    // house review dialog while it is open; null when neither is.
    const engine::UiDrawList* platformOverlay() const;
    engine::review::InAppReviewService& review() { return *_review; }
    engine::haptics::HapticsDevice& haptics() { return *_haptics; }
    const GameHostOptions& options() const { return _options; }

    void Frame(float dt) { _world->Frame(dt); }

  private:
    GameHost() = default;
    bool LoadContent(std::string* error);
    std::filesystem::path LevelListPath() const;
    void AddServices(const std::function<void(const char*)>& mark);
    void MakeAds();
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
    AdSettingsContent _adSettings;
    std::shared_ptr<const ToolkitBuilder> _ui;  // the screens' template pieces
    std::unique_ptr<engine::haptics::HapticsDevice> _haptics;
    std::unique_ptr<engine::review::InAppReviewService> _review;  // outlives the world
    std::unique_ptr<engine::AddressOpener> _addresses;
    std::unique_ptr<engine::social::SocialSdk> _social;
    PlayerDataContent _playerData;
    Duskveil3DLocalization _texts;
    RemoteConfigContent _remoteConfig;
    AnalyticsSettings _analytics;
    LevelsPreset _levels;
    WorldPalettes _palettes;
    std::unique_ptr<engine::World> _world;
    // Found once: the UI root lives as long as the start scene.
    mutable engine::Ref<engine::ui::UIRoot> _uiRoot;
};

}  // namespace duskveil

/*
 * Starts one run of the game and owns what that run needs. Create loads and checks the content,
 * opens the store, makes the platform providers, sets up the world with its services and
 * templates, and loads the "Start" scene, whose builder calls back into the host to create the
 * lasting objects. Later steps read members that earlier ones filled, so the start-up order
 * matters: the ad settings come before the provider, and the sprites before the video overlay.
 * Scene components are handed references and pointers to the host's members, so the host must
 * outlive its world. The draw list getters then give the window what to paint above the scene.
 */
#include "game/frame/GameHost.h"

#include "engine/ads/HouseRewardedVideoSdk.h"
#include "engine/ads/HouseVideoOverlay.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/app/SdlAddressOpener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/StartupClock.h"
#include "engine/haptics/SdlHaptics.h"
#include "engine/input/TouchInput.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/particles/ParticleSystemsService.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Screen.h"
#include "engine/review/HouseReviewDialog.h"
#include "engine/review/HouseReviewService.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"
#include "game/data/GameSettings.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelSceneBuilder.h"
#include "game/flow/SceneLoader.h"
#include "game/flow/TutorialController.h"
#include "game/frame/EntityRegistrator.h"
#include "game/frame/Game.h"
#include "game/frame/PrecacheObjects.h"
#include "game/gameplay/enemies/EnemyFactory.h"
#include "game/gameplay/enemies/HeroSkinable.h"
#include "game/gameplay/enemies/PrerenderedGO.h"
#include "game/gameplay/hero/HeroBuilder.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/hero/HeroTemplates.h"
#include "game/gameplay/level_objects/HostagesHandler.h"
#include "game/gameplay/level_objects/LevelObjectAssets.h"
#include "game/gameplay/level_objects/NewCameraController.h"
#include "game/gameplay/looks/CharacterLooks.h"
#include "game/gameplay/looks/FigureBuilder.h"
#include "game/gameplay/looks/HeroSkinLooks.h"
#include "game/gameplay/looks/LookEffects.h"
#include "game/gameplay/looks/LookTemplates.h"
#include "game/services/AdWrapper.h"
#include "game/services/AndroidRateUs.h"
#include "game/services/AppRater.h"
#include "game/services/AppSoundPlayer.h"
#include "game/services/AppTracking.h"
#include "game/services/HouseReviewTexts.h"
#include "game/services/HouseVideoReel.h"
#include "game/services/RemoteConfig.h"
#include "game/services/RemoteValuesService.h"
#include "game/services/StatsWrapper.h"
#include "game/services/TextLoader.h"
#include "game/services/VibroManager.h"
#include "game/ui/screens/DebriefingViewTemplate.h"
#include "game/ui/screens/FailViewTemplate.h"
#include "game/ui/screens/FlyingItemsTemplate.h"
#include "game/ui/screens/FlyingPopupViewTemplate.h"
#include "game/ui/screens/FreeHostageViewTemplate.h"
#include "game/ui/screens/HealthBarViewTemplate.h"
#include "game/ui/screens/HorizontalAbilitiesViewTemplate.h"
#include "game/ui/screens/InGameViewTemplate.h"
#include "game/ui/screens/LobbyViewTemplate.h"
#include "game/ui/screens/RateUsViewTemplate.h"
#include "game/ui/screens/SettingsViewTemplate.h"
#include "game/ui/screens/ShopPreviewStage.h"
#include "game/ui/screens/ShopViewTemplate.h"
#include "game/ui/screens/StartLevelViewTemplate.h"
#include "game/ui/screens/TouchStickViewTemplate.h"
#include "game/ui/screens/TransitionViewTemplate.h"
#include "game/ui/screens/TutorialHintTemplate.h"
#include "game/ui/screens/UnlockSkinViewTemplate.h"
#include "game/ui/screens/UnlockWeaponViewTemplate.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/ResizeScreenHandler.h"
#include "game/ui/toolkit/SafeAreaFitter.h"
#include "game/ui/toolkit/ToolkitTemplates.h"

#if DUSKVEIL_DEBUG_CONSOLE
#include "engine/console/DebugConsole.h"
#include "game/services/console/GameConsole.h"
#endif

namespace duskveil {

namespace {
// Shared by the camera's first pose in BuildStartScene and by the follow controller in
// BuildCameraFollow, so that the view keeps one angle when the controller takes over.
constexpr float kCameraTiltDegrees = 60.0f;
constexpr float kCameraLookAhead = 3.0f;
}  // namespace

// A failure returns null with the reason in error, and the half-built host is destroyed on the way
// out. The error pointer must not be null even when all goes well, because LoadContent assigns the
// palette result to it on the good path too.
std::unique_ptr<GameHost> GameHost::Create(const GameHostOptions& options, std::string* error) {
    std::unique_ptr<GameHost> host(new GameHost());
    host->_options = options;
    // A mark is set after the work it names, so each label closes the phase that just ended.
    // Without a startup clock the calls do nothing.
    const auto mark = [&options](const char* phase) {
        if (options.startup != nullptr) {
            options.startup->Mark(phase);
        }
    };
    mark("program");  // from main() to here: flags, data folder, log
    if (!host->LoadContent(error)) {
        return nullptr;
    }
    mark("content");
    // Opened only after the content has passed, so a content error returns before the stored
    // preferences are touched.
    host->_prefs = engine::Preferences::Open(options.dataDir);
    if (!host->_prefs) {
        *error = "cannot open the stored preferences in " + options.dataDir.string();
        return nullptr;
    }
    host->_store = std::make_unique<DataLoadSave>(*host->_prefs);
    mark("store");
    host->MakeAds();
    // A factory that returns null is treated like no factory at all. A caller that wants no
    // vibration in a window must therefore return a NoHaptics object, not null.
    host->_haptics = options.makeHaptics ? options.makeHaptics() : nullptr;
    if (!host->_haptics) {
        host->_haptics = options.headless ? std::unique_ptr<engine::haptics::HapticsDevice>(
                                                std::make_unique<engine::haptics::NoHaptics>())
                                          : engine::haptics::SdlHaptics::Open();
    }
    host->_review = std::make_unique<engine::review::HouseReviewService>(options.reviewMode);
    host->_addresses = options.makeAddressOpener ? options.makeAddressOpener() : nullptr;
    if (!host->_addresses) {
        // One branch is cast to the base pointer because the conditional operator needs a common
        // type, and the pointer to the other implementation converts to that one.
        host->_addresses =
            options.headless
                ? std::unique_ptr<engine::AddressOpener>(std::make_unique<engine::NoAddressOpener>())
                : std::make_unique<engine::SdlAddressOpener>();
    }
    // The app id comes from the analytics settings, so this has to follow LoadContent.
    host->_social = std::make_unique<engine::social::OfflineSocialSdk>(host->_analytics.socialAppId);
    mark("ads and haptics");
    // Made after the store and the providers, since the scene's components are built on references
    // to them.
    host->_world = std::make_unique<engine::World>(engine::WorldOptions{options.seed, "Start"});
    // The address of the skins stays good after Create returns: the host lives on the heap, and
    // returning the unique_ptr moves the pointer, not the object.
    host->_ui = std::make_shared<const ToolkitBuilder>(RegisterToolkitTemplates(
        *host->_world, GameSprites::Create(&host->_playerData.Skins, GameSprites::Painting::OnWorkers)));
    mark("sprites");
    // Needs _ui to be set, because the house video's reel is made from its sprites.
    host->AddServices(mark);
    // The scene builder keeps a raw pointer because the local unique_ptr is given away on return.
    // The world that stores the builder belongs to this same host, so the pointer cannot outlast
    // its target.
    GameHost* self = host.get();
    host->_world->RegisterSceneBuilder("Start",
                                       [self](engine::Scene& scene) { self->BuildStartScene(scene); });
    LevelSceneBuilder::RegisterLevels(*host->_world, host->_levels, host->LevelListPath().parent_path(),
                                      host->_palettes);
    const ToolkitBuilder& ui = *host->_ui;
    // The screens are registered before the start scene is loaded, so that their templates are
    // known by the time its objects ask for them. A new screen belongs in this block.
    TransitionViewTemplate::Register(*host->_world, ui);
    LobbyViewTemplate::Register(*host->_world, ui);
    InGameViewTemplate::Register(*host->_world, ui);
    TouchStickViewTemplate::Register(*host->_world, ui);
    StartLevelViewTemplate::Register(*host->_world, ui);
    FlyingItemsTemplate::Register(*host->_world, ui);
    DebriefingViewTemplate::Register(*host->_world, ui);
    FailViewTemplate::Register(*host->_world, ui);
    UnlockWeaponViewTemplate::Register(*host->_world, ui);
    HorizontalAbilitiesViewTemplate::Register(*host->_world, ui);
    FlyingPopupViewTemplate::Register(*host->_world, ui);
    FreeHostageViewTemplate::Register(*host->_world, ui);
    SettingsViewTemplate::Register(*host->_world, ui);
    RateUsViewTemplate::Register(*host->_world, ui);
    HealthBarViewTemplate::Register(*host->_world, ui);
    UnlockSkinViewTemplate::Register(*host->_world, ui);
    ShopViewTemplate::Register(*host->_world, ui);
    mark("screens");
    // Loads the scene through the builder registered above, so everything BuildStartScene reads,
    // from the store to the toolkit, must be in place by here.
    host->_world->LoadSceneNow("Start");
    mark("start scene");
    return host;
}

// Members are destroyed in reverse order of declaration, which would already take the world before
// the store. The explicit reset keeps that order even if the fields in the header are rearranged.
GameHost::~GameHost() {
    // The world's components hold references into the store; they go first.
    _world.reset();
}

// The provider the options ask for, else the house provider of the ad settings.
void GameHost::MakeAds() {
    // As with the haptics, a factory that yields null falls through to the house provider.
    _ads = _options.makeAdsSdk ? _options.makeAdsSdk() : nullptr;
    if (!_ads) {
        // A copy, so the run's mode override reaches the provider while _adSettings keeps what the
        // content said. With adsMode unset, the content's mode stands.
        engine::ads::HouseVideoSettings house = _adSettings.house;
        if (_options.adsMode) {
            house.mode = *_options.adsMode;
        }
        _ads = std::make_unique<engine::ads::HouseRewardedVideoSdk>(house);
    }
}

// Until a UI root is found each call searches the world again; afterwards the cached reference is
// used. The cache is mutable so that this getter can stay const. The result is null while there is
// no UI root.
const engine::UiDrawList* GameHost::uiDrawList() const {
    if (!_uiRoot && _world) {
        engine::GameObject* root = _world->Find("UI Root");
        _uiRoot = root != nullptr ? root->GetComponent<engine::ui::UIRoot>() : nullptr;
    }
    const engine::ui::UIRoot* ui = _uiRoot.Get();
    return ui != nullptr ? &ui->renderList() : nullptr;
}

// The overlay service exists only when AddServices found a house provider, so with another
// provider this returns null for the whole run.
const engine::UiDrawList* GameHost::adsOverlay() const {
    const auto* overlay = _world ? _world->GetService<engine::ads::HouseVideoOverlay>() : nullptr;
    return overlay != nullptr ? overlay->drawList() : nullptr;
}

// The video is asked first, so if both were open only the video's list would be returned.
const engine::UiDrawList* GameHost::platformOverlay() const {
    if (const engine::UiDrawList* video = adsOverlay()) {
        return video;
    }
    const auto* dialog = _world ? _world->GetService<engine::review::HouseReviewDialog>() : nullptr;
    return dialog != nullptr ? dialog->drawList() : nullptr;
}

// The list, the maps and the palettes are all located through this path, so overriding levelList
// moves the three together.
std::filesystem::path GameHost::LevelListPath() const {
    return _options.levelList.empty() ? LevelsPreset::DefaultPath(_options.contentDir) : _options.levelList;
}

// Stops at the first stage that fails, leaving the members filled so far as they are; Create then
// discards the host. The result is true exactly when error ends up empty.
bool GameHost::LoadContent(std::string* error) {
    const auto& dir = _options.contentDir;
    // These loaders return either a value or an error text. The value is moved into its member
    // only after the check, and later steps take addresses of some of those members, so they
    // should not be replaced once the world is built.
    auto player = PlayerDataContent::Load(dir);
    if (!player.value) {
        *error = player.error;
        return false;
    }
    _playerData = std::move(*player.value);

    // An empty translation shows as "%key%" rather than keeping the game from starting; the
    // content check (--validate-levels, the tests) still refuses it.
    const auto texts = _texts.LoadFile(Duskveil3DLocalization::DefaultPath(dir), EmptyCells::ShowKey);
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

    auto ads = AdSettingsContent::Load(AdSettingsContent::DefaultPath(dir));
    if (!ads.value) {
        *error = ads.error;
        return false;
    }
    _adSettings = std::move(*ads.value);
    auto analytics = AnalyticsSettings::Load(AnalyticsSettings::DefaultPath(dir));
    if (!analytics.value) {
        *error = analytics.error;
        return false;
    }
    _analytics = std::move(*analytics.value);

    // The level list must be whole to start; a broken map is only refused when it is played.
    const auto levels = _levels.LoadFile(LevelListPath());
    // A failed load must carry at least one error, since front() is read without checking.
    if (!levels.Ok()) {
        *error = levels.errors.front();
        // Starts at 1 because the first error is already in place. Errors A, B and C become three
        // lines: A, then B, then C.
        for (std::size_t i = 1; i < levels.errors.size(); ++i) {
            *error += "\n" + levels.errors[i];
        }
        return false;
    }

    // Every world needs its palette, in the folder of the list.
    const std::filesystem::path palettesFile =
        LevelListPath().parent_path() / WorldPalettes::DefaultPath("").filename();
    *error = _palettes.LoadFile(palettesFile);
    // LoadFile returns an empty text on success. The check against the levels is skipped after a
    // failed load, so the real cause is not buried under complaints about palettes that were never
    // read.
    if (error->empty()) {
        // The newline goes before every problem but the first: the text is still empty for that
        // one, so two problems give two lines with no blank line at the top.
        for (const std::string& problem : _palettes.CheckAgainst(_levels, palettesFile.string())) {
            *error += (error->empty() ? "" : "\n") + problem;
        }
    }
    return error->empty();
}

// The mark callback is called in the middle as well as at the end, so the fonts phase measures the
// screen, the touch input and the UI system, and the services phase what follows them.
void GameHost::AddServices(const std::function<void(const char*)>& mark) {
    auto& screen = _world->AddService<engine::Screen>(_options.screenSize.x, _options.screenSize.y);
    screen.SetSafeArea(_options.safeArea);
    _world->AddService<engine::TouchInput>();
    _world->AddService<engine::ui::UISystem>();
    mark("fonts");
    _world->AddService<engine::PhysicsWorld>();
    _world->AddService<engine::TweenManager>();
    _world->AddService<engine::ParticleSystemsService>();
    _world->AddService<engine::AnimationSystem>();
    _world->AddService<engine::NavigationSystem>();
    engine::AudioOptions audio;
    // Headless runs still get the audio service, so code that looks it up works the same; it is
    // only told to be silent.
    audio.silent = _options.headless;
    _world->AddService<engine::AudioSystem>(audio);
    // The house video plays above everything and takes the touches while it is open.
    if (auto* house = dynamic_cast<engine::ads::HouseRewardedVideoSdk*>(_ads.get())) {
        // The cast tests the real type, so a house provider that came from makeAdsSdk gets its
        // overlay as well, while any other provider leaves the service out.
        _world->AddService<engine::ads::HouseVideoOverlay>(
            *house, std::make_unique<HouseVideoReel>(*_world, _ui->sprites()));
    }
    // The desktop's review dialog, above the game like the video.
    if (auto* house = dynamic_cast<engine::review::HouseReviewService*>(_review.get())) {
        // The member has the interface type, and the dialog needs the concrete house service,
        // hence the cast.
        _world->AddService<engine::review::HouseReviewDialog>(*house,
                                                              std::make_unique<HouseReviewTexts>(*_world));
    }
    mark("services");
    RegisterHeroTemplates(*_world);
#if DUSKVEIL_DEBUG_CONSOLE
    // Added while the services are set up, so it is there before BuildGameFlow creates the
    // GameConsole object under the same build switch.
    _world->AddService<engine::console::DebugConsole>();
#endif
    RegisterLookTemplates(*_world, &_playerData.Skins);
    EnemyFactory::RegisterEnemyTemplate(*_world, _options.contentDir);
    LevelObjectAssets::Register(*_world, _options.contentDir);
    mark("templates");
}

// The scene argument is unused because the objects are created through the world. The names given
// here are also lookup keys: "UI Root" is searched for by uiDrawList and BuildTutorial, and "Main
// Camera" by BuildCameraFollow, so a rename must be made in both places.
void GameHost::BuildStartScene(engine::Scene& scene) {
    (void)scene;
    engine::World& w = *_world;

    // Settings and remote configuration come before the bootstrap, which
    // looks them up when it is created.
    auto& settings = w.CreateObject("GameSettings").AddComponent<GameSettings>(*_store, _playerData);
    // The command line's start level wins only when one was given; otherwise the designers'
    // StartLevelNum stands.
    if (_options.startLevel > 0) {
        settings.StartLevelNum = _options.startLevel;
    }
    // A pointer to the host's own list, not a copy; it stays valid because the world goes before
    // the host's members.
    settings.LevelsPreset = &_levels;

    engine::GameObject& remote = w.CreateObject("RemoteConfig");
    const std::filesystem::path remoteFile = _options.remoteConfig.empty()
                                                 ? RemoteValuesService::DefaultPath(_options.dataDir)
                                                 : _options.remoteConfig;
    auto& values = remote.AddComponent<RemoteValuesService>(remoteFile);
    values.deliveryDelay = _options.remoteConfigDelay;
    values.recheckInterval = _options.remoteConfigRecheck;
    // Build runs while the arguments are evaluated, so its result is ready before the RemoteConfig
    // component is constructed.
    remote.AddComponent<RemoteConfig>(engine::Ref<RemoteValuesService>(&values), _remoteConfig.Build(remote));

    w.CreateObject("AdWrapper").AddComponent<AdWrapper>(*_ads, _adSettings.wrapper);
    BuildServices();

    engine::GameObject& uiRoot = w.CreateObject("UI Root");
    uiRoot.AddComponent<engine::ui::UIRoot>();
    // The safe area as a rectangle under the root, for screens to anchor their edge-bound parts
    // to; it follows every resize.
    engine::GameObject& safeArea = w.CreateObject(std::string(kSafeAreaName), &uiRoot);
    safeArea.AddComponent<engine::ui::Widget>();
    safeArea.AddComponent<SafeAreaFitter>();
    TransitionViewTemplate::Build(uiRoot, *_ui);
    FlyingItemsTemplate::BuildSceneObjects(uiRoot);
    // The shop's preview hero stands in the world, in front of the camera, while the shop is open.
    ShopPreviewStage::Build(w, _playerData.Skins);

    // The game camera looks down at the floor at a fixed tilt; steering is
    // relative to its rotation, so the tilt is part of the gameplay.
    engine::GameObject& camera = w.CreateObject("Main Camera");
    // From a height of 14, a look down at 60 degrees meets the floor 14 / tan 60, or about 8.1
    // units, ahead. Starting at z = -8.5 that is close to z = -0.4, so the first view is centred
    // near the origin.
    camera.transform().SetPosition({0.0f, 14.0f, -8.5f});
    camera.transform().SetRotation(engine::math::EulerDegrees(kCameraTiltDegrees, 0.0f, 0.0f));
    auto& cam = camera.AddComponent<engine::Camera>();
    cam.SetMain(true);
    cam.SetFieldOfView(50.0f);
    cam.SetClearColor({0.09f, 0.08f, 0.12f, 1.0f});

    engine::GameObject& light = w.CreateObject("Light");
    light.transform().SetRotation(engine::math::EulerDegrees(55.0f, -30.0f, 0.0f));
    light.AddComponent<engine::DirectionalLight>();

    engine::GameObject& game = w.CreateObject("Game");
    game.AddComponent<Game>(
        GameContext{_store.get(), _options.deviceLanguage, _options.language, _addresses.get()});
    game.AddComponent<ResizeScreenHandler>();
    game.AddComponent<AppTracking>();
    game.AddComponent<TextLoader>(_texts);
    // Comes last because the flow looks up the UI root and the camera by name, and both must exist
    // by then.
    BuildGameFlow(game.AddComponent<EntityRegistrator>());
}

// The level manager, the game controller and the hero live in the start scene for the whole
// run; around each level exchange the entity registrator moves the level's entities out of the
// ECS engine and the new level's in.
void GameHost::BuildGameFlow(EntityRegistrator& registrator) {
    // The objects are made in the order they are handed on: the loader before the manager that
    // uses it, and the dead bodies, the manager and the controller before the camera and the
    // tutorial that are tied to the controller.
    engine::World& w = *_world;
    engine::GameObject& levels = w.CreateObject("LevelManager");
    auto& loader = levels.AddComponent<SceneLoader>();
    auto& manager = levels.AddComponent<LevelManager>();
    manager.SetLoader(&loader);

    engine::Ref<EntityRegistrator> reg(&registrator);
    // Old entities must leave the engine before the level is exchanged, and new ones can join only
    // once it is loaded, so the two handlers cannot trade events. Each captures the Ref by value,
    // since the local one ends with this function, and does nothing if it yields null.
    manager.OnLevelPreLoad.Subscribe([reg] {
        if (EntityRegistrator* r = reg.Get()) {
            r->UnRegister();
        }
    });
    manager.OnLevelLoaded.Subscribe([reg] {
        if (EntityRegistrator* r = reg.Get()) {
            r->Register();
        }
    });

    BuildPrecacheObjects(w.CreateObject("PrecacheObjects"));
    auto& deadBodies = w.CreateObject("PrerenderedGO").AddComponent<PrerenderedGO>();
    auto& controller = w.CreateObject("GameController").AddComponent<GameController>();
    controller.SetLevelManager(&manager);
    controller.Services().SetDeadBodies(&deadBodies);
    engine::GameObject& hero = BuildStartHero();
    // Looked up on the hero's root object itself, unlike the HeroController in BuildCameraFollow,
    // which may also sit on a child.
    controller.Services().SetHostagesHandler(hero.GetComponent<HostagesHandler>());
    BuildCameraFollow(controller, hero);
    BuildTutorial(controller);
#if DUSKVEIL_DEBUG_CONSOLE
    w.CreateObject("GameConsole").AddComponent<GameConsole>(&controller);
#endif
}

// Analytics, sound and haptics: the scene components the rest of the game reaches through
// their Current().
void GameHost::BuildServices() {
    engine::World& w = *_world;
    // The references passed in this method point to objects the host owns, and the destructor
    // drops the world with these components before any of them.
    w.CreateObject("StatsWrapper").AddComponent<StatsWrapper>(_analytics, _options.dataDir, *_social);
    w.CreateObject("AppSoundPlayer").AddComponent<AppSoundPlayer>().BuildSources();
    w.CreateObject("VibroManager").AddComponent<VibroManager>(*_haptics);
    w.CreateObject("AndroidRateUs").AddComponent<AndroidRateUs>(*_review, *_store);
    w.CreateObject("AppRater").AddComponent<AppRater>();
}

// The first level's lesson; its hint lives under the UI root, the controller beside the flow.
void GameHost::BuildTutorial(GameController& controller) {
    engine::World& w = *_world;
    engine::GameObject* uiRoot = w.FindIncludingInactive("UI Root");
    auto& tutorial = w.CreateObject("TutorialController").AddComponent<TutorialController>();
    tutorial.GameController = &controller;
    // Without a UI root the tutorial controller is still created, only with no hint assigned.
    if (uiRoot != nullptr) {
        tutorial.TutorialMoveAnim = &TutorialHintTemplate::Build(*uiRoot, *_ui);
    }
}

// The camera rides behind the hero, looking down at the tilt the steering is
// tuned for; its distance decides how much of a room a phone screen shows.
void GameHost::BuildCameraFollow(GameController& controller, engine::GameObject& hero) {
    engine::World& w = *_world;
    engine::GameObject* camera = w.FindIncludingInactive("Main Camera");
    auto& follow = w.CreateObject("CameraController").AddComponent<NewCameraController>();
    follow.mouseY = kCameraTiltDegrees;
    follow.StartCameraDist = 15.0f;
    follow.CameraLookAtOffset = {0.0f, 0.8f, kCameraLookAhead};
    follow.smoothing = 0.35f;
    follow.SetHero(hero.GetComponentInChildren<HeroController>(true));
    // The null test comes first because transform() must not be called through a null pointer; the
    // controller is then given a null camera.
    follow.SetCamera(camera == nullptr ? nullptr : &camera->transform());
    follow.SetGameController(&controller);
}

// The one hero, dressed in its look; the game controller finds it as the scene's IGameHero.
engine::GameObject& GameHost::BuildStartHero() {
    HeroBuildOptions options;
    options.contentDir = _options.contentDir.string();
    // A callback, so BuildHero can be given the looks without knowing how they are made. It
    // captures this for the skins, and the options are used up by the BuildHero call below while
    // both are alive.
    options.dress = [this](engine::GameObject& root) {
        const CharacterLook look = BuildHeroLook(root);
        HeroLookParts parts;
        parts.model = look.model;
        // A look without a model gets no skins and leaves the skin part unset; the hand and the
        // effects are handled independently of it.
        if (look.model != nullptr) {
            looks::AddHeroSkins(*look.model, looks::HeroProportions(), _playerData.Skins);
            parts.skin = &look.model->AddComponent<HeroSkinableAlive>();
        }
        parts.hand = look.rightHand;
        // The weapon looks hang on the right hand, so without one the weapons part keeps its
        // default value.
        if (look.rightHand != nullptr) {
            parts.weapons = BuildHeroWeaponLooks(*look.rightHand).byWeapon;
        }
        const HeroEffects effects = BuildHeroEffects(root);
        parts.feetDust = effects.feetDust;
        parts.confetti1 = effects.confetti1;
        parts.confetti2 = effects.confetti2;
        return parts;
    };
    // The hero lives under "World", whose entities join the ECS engine with
    // each level, so the death, bullet and melee systems see him too.
    engine::GameObject* worldRoot = _world->FindIncludingInactive("World");
    // An existing "World" object is reused, so the hero does not end up under a second root of the
    // same name.
    if (worldRoot == nullptr) {
        worldRoot = &_world->CreateObject("World");
    }
    engine::GameObject& hero = _world->CreateObject("Hero", worldRoot);
    BuildHero(hero, options);
    // The world owns the hero; the caller only borrows the reference to wire up the hostages
    // handler and the camera.
    return hero;
}

}  // namespace duskveil

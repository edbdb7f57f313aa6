#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ads/ManualRewardedVideoSdk.h"
#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpace.h"
#include "engine/ui/Widget.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/data/StoredKeys.h"
#include "game/flow/GameController.h"
#include "game/frame/GameHost.h"
#include "game/frame/MenuControllers.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/enemies/Health.h"
#include "game/ui/screens/DebriefingViewTemplate.h"
#include "game/ui/screens/ScreenTouch.h"

namespace duskveil::testing {

// The real game, headless, on a fresh data folder, with a rewarded-video provider the test
// drives by hand. Screens are played with scripted touches on what is drawn; results are read
// from the stored preferences.
struct LevelLoopFixture : ::testing::Test {
    static constexpr float kFrame = 1.0f / 60.0f;

    static constexpr std::string_view kUnlockFreeClaim = "UnlockFreeClaimButton";
    static constexpr std::string_view kUnlockContinue = "UnlockContinueButton";
    static constexpr std::string_view kDebriefingView = "DebriefingView(Clone)";

    std::filesystem::path dataDir;
    engine::ads::ManualRewardedVideoSdk* ads = nullptr;
    std::unique_ptr<GameHost> host;
    int loads = 0;
    // A development start level for the first run (0: the stored one); set by a derived fixture.
    int startLevel = 0;
    GameHostOptions options;

    void SetUp() override { StartWith(nullptr); }

    // The game's first start on a fresh data folder whose store `seed` has filled first (an
    // install with some progress); nothing is written when it is empty.
    void StartWith(const std::function<void(engine::Preferences&)>& seed) {
        dataDir = ::testing::TempDir() + "/duskveil-levelloop-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        if (seed) {
            auto prefs = engine::Preferences::Open(dataDir);
            ASSERT_TRUE(prefs);
            seed(*prefs);
            prefs->Flush();
        }
        options.contentDir = DUSKVEIL_CONTENT_DIR;
        options.dataDir = dataDir;
        options.headless = true;
        options.makeAdsSdk = [this] {
            auto sdk = std::make_unique<engine::ads::ManualRewardedVideoSdk>();
            ads = sdk.get();
            return sdk;
        };
        options.startLevel = startLevel;
        Configure(options);
        Launch();
    }

    // The game closed and started again on the same data folder, at the stored level.
    void Restart() {
        host.reset();
        ads = nullptr;
        options.startLevel = 0;
        Launch();
    }

    void Launch() {
        loads = 0;
        std::string error;
        host = GameHost::Create(options, &error);
        ASSERT_TRUE(host) << error;
        Controller()->OnSceneLoaded.Subscribe([this] { ++loads; });
        WaitForLoads(1);
    }

    // The unlock screen that opens first after a win, passed as a player who watches no video:
    // a free claim is taken, otherwise Continue once it shows. Nothing when it does not open.
    void PassUnlockScreen() {
        for (int i = 0; i < 60 * 5; ++i) {
            if (IsShown(kUnlockFreeClaim)) {
                Run(0.3f);
                Tap(kUnlockFreeClaim);
                return;
            }
            if (IsShown(kUnlockContinue)) {
                Run(0.3f);
                Tap(kUnlockContinue);
                return;
            }
            if (IsShown(kDebriefingView)) {
                return;
            }
            host->Frame(kFrame);
        }
        FAIL() << "neither the unlock screen nor the debriefing came up";
    }
    // After a win: the unlock screen passed, then the debriefing's coins taken without the video
    // ("No, thanks" once it shows). The chain goes on to the screens after the debriefing.
    void PassTheDebriefing() {
        PassUnlockScreen();
        TapWhenShown(DebriefingViewTemplate::NoThanksButtonName);
    }
    // Waits (up to a few seconds) for the named button to show, lets it fade in, and taps it.
    void TapWhenShown(std::string_view name) {
        for (int i = 0; i < 60 * 5 && !IsShown(name); ++i) {
            host->Frame(kFrame);
        }
        Run(0.3f);
        Tap(name);
    }
    // A test's own options, before the game starts (a start level, a review mode).
    virtual void Configure(GameHostOptions& options) { (void)options; }

    engine::World& World() { return host->world(); }
    GameController* Controller() { return World().FindObjectOfType<GameController>(); }
    GameState State() { return Controller()->State().value(); }
    int StoredCoins() { return host->store().GetInt(StoredKeys::Coins, 0); }
    int StoredLevel() { return host->store().GetInt(StoredKeys::CurrentLevel, 1); }
    int LevelReward() { return GameSettings::Current()->MoneySettings.CoinsLevelComplete; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            host->Frame(kFrame);
        }
    }
    void Run(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Until the n-th level load since start has finished, and the lobby has settled a moment.
    void WaitForLoads(int n) {
        for (int i = 0; i < 60 * 20 && loads < n; ++i) {
            host->Frame(kFrame);
        }
        ASSERT_GE(loads, n) << "the level did not load";
        Run(0.5f);
    }

    // A finger down and up at a point of the screen, in platform pixels (top-left origin).
    void TouchAt(glm::vec2 platform) {
        auto* input = World().GetService<engine::TouchInput>();
        input->PointerDown(3, platform);
        input->PointerUp(3, platform);
        Frames(2);
    }

    // The named object's rectangle must be on screen: a tap on anything else is a test error.
    bool IsShown(std::string_view name) {
        engine::GameObject* object = World().Find(name);
        return object != nullptr && object->activeInHierarchy();
    }
    void Tap(std::string_view name) {
        ASSERT_TRUE(testing::TapWidget(World(), name));
        Frames(2);
    }

    // The first touch on the lobby starts the level.
    void StartLevel() {
        auto* screen = World().GetService<engine::Screen>();
        TouchAt({screen->width() * 0.5f, screen->height() * 0.7f});
        ASSERT_EQ(State(), GameState::Gameplay);
    }

    void WinLevel() {
        StartLevel();
        for (EnemyController* enemy : World().FindObjectsOfType<EnemyController>()) {
            if (Health* health = enemy->gameObject().GetComponent<Health>()) {
                health->GetDamage(100000);
            }
        }
        for (int i = 0; i < 60 * 5 && State() != GameState::LevelCompleted; ++i) {
            host->Frame(kFrame);
        }
        ASSERT_EQ(State(), GameState::LevelCompleted);
    }

    void LoseLevel() {
        StartLevel();
        Controller()->SetLevelFailed();
        ASSERT_EQ(State(), GameState::LevelFailed);
    }

    template <class T>
    T* Screen() {
        return FindMenuController<T>();
    }
};

}  // namespace duskveil::testing

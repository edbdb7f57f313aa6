#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ads/ManualRewardedVideoSdk.h"
#include "game/ui/screens/ScreenTouch.h"
#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpace.h"
#include "engine/ui/Widget.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/data/StoredKeys.h"
#include "game/flow/GameController.h"
#include "game/frame/MenuControllers.h"
#include "game/frame/GameHost.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/enemies/Health.h"

namespace duskveil::testing {

// The real game, headless, on a fresh data folder, with a rewarded-video provider the test
// drives by hand. Screens are played with scripted touches on what is drawn; results are read
// from the stored preferences.
struct LevelLoopFixture : ::testing::Test {
    static constexpr float kFrame = 1.0f / 60.0f;

    engine::ads::ManualRewardedVideoSdk* ads = nullptr;
    std::unique_ptr<GameHost> host;
    int loads = 0;

    void SetUp() override {
        GameHostOptions options;
        options.contentDir = DUSKVEIL_CONTENT_DIR;
        options.dataDir = ::testing::TempDir() + "/duskveil-levelloop-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(options.dataDir);
        std::filesystem::create_directories(options.dataDir);
        options.headless = true;
        options.makeAdsSdk = [this] {
            auto sdk = std::make_unique<engine::ads::ManualRewardedVideoSdk>();
            ads = sdk.get();
            return sdk;
        };
        std::string error;
        host = GameHost::Create(options, &error);
        ASSERT_TRUE(host) << error;
        Controller()->OnSceneLoaded.Subscribe([this] { ++loads; });
        WaitForLoads(1);
    }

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

/*
 * Starts the whole game without a screen before each test and lets the test step it frame by
 * frame. SetUp runs Start, which prepares the data folder, fills the options and creates the host;
 * Controller and Frames work on that host, so they need a successful Start first.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "game/flow/GameController.h"
#include "game/frame/GameHost.h"

namespace duskveil::testing {

constexpr float kFrame = 1.0f / 60.0f;

// The real game, headless, on a fresh data folder of its own.
struct HeadlessGame : ::testing::Test {
    int startLevel = 0;
    void SetUp() override { Start(); }
    std::filesystem::path DataDir() const {
        return ::testing::TempDir() + "/duskveil-scenario-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    // With `freshData` false the folder keeps what an earlier start stored, so a test can restart
    // on its own saved data. `startLevel` is read at each call and must be set beforehand.
    void Start(bool freshData = true) {
        GameHostOptions options;
        options.contentDir = DUSKVEIL_CONTENT_DIR;
        options.dataDir = DataDir();
        if (freshData) {
            std::filesystem::remove_all(options.dataDir);
        }
        std::filesystem::create_directories(options.dataDir);
        options.headless = true;
        options.startLevel = startLevel;
        std::string error;
        host = GameHost::Create(options, &error);
        // A failed assertion in SetUp makes gtest skip the test body, so no test runs on a null
        // host.
        ASSERT_TRUE(host) << error;
    }
    GameController* Controller() { return host->world().FindObjectOfType<GameController>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            host->Frame(kFrame);
        }
    }

    std::unique_ptr<GameHost> host;
};

}  // namespace duskveil::testing

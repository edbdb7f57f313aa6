#pragma once

// The real game, headless, on a fresh data folder named after the running test: what the
// scenario tests of the game start from.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "game/flow/GameController.h"
#include "game/frame/GameHost.h"

namespace duskveil::testing {

inline constexpr float kHeadlessFrame = 1.0f / 60.0f;

// The data folder of the running test.
inline std::filesystem::path TestDataDir() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    for (char& c : name) {
        c = (c == '/' ? '_' : c);
    }
    return std::filesystem::path(::testing::TempDir()) / ("duskveil-" + name);
}

// Null (with the failure recorded) when the game cannot start. Content, data folder and
// headless are filled in; the rest of `options` is the caller's. Without `freshData` the game
// starts on what the test's earlier runs left in the data folder.
inline std::unique_ptr<GameHost> StartHeadlessGame(GameHostOptions options = {}, bool freshData = true) {
    options.contentDir = DUSKVEIL_CONTENT_DIR;
    options.dataDir = TestDataDir();
    if (freshData) {
        std::filesystem::remove_all(options.dataDir);
    }
    std::filesystem::create_directories(options.dataDir);
    options.headless = true;
    std::string error;
    auto host = GameHost::Create(options, &error);
    EXPECT_TRUE(host) << error;
    return host;
}

inline void RunFrames(GameHost& host, int frames) {
    for (int i = 0; i < frames; ++i) {
        host.Frame(kHeadlessFrame);
    }
}

// A fixture over StartHeadlessGame, started at `startLevel` (0: the stored level).
struct HeadlessGame : ::testing::Test {
    static constexpr float kFrame = kHeadlessFrame;
    int startLevel = 0;
    void SetUp() override { Start(); }
    std::filesystem::path DataDir() const { return TestDataDir(); }
    void Start(bool freshData = true) {
        GameHostOptions options;
        options.startLevel = startLevel;
        host = StartHeadlessGame(options, freshData);
        ASSERT_TRUE(host);
    }
    GameController* Controller() { return host->world().FindObjectOfType<GameController>(); }
    void Frames(int n) { RunFrames(*host, n); }

    std::unique_ptr<GameHost> host;
};

}  // namespace duskveil::testing

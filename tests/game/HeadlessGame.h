#pragma once

// The real game, headless, on a fresh data folder named after the running test: what the
// scenario tests of the game start from.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/frame/GameHost.h"

namespace duskveil::testing {

inline constexpr float kHeadlessFrame = 1.0f / 60.0f;

// Null (with the failure recorded) when the game cannot start. Content, data folder and
// headless are filled in; the rest of `options` is the caller's.
inline std::unique_ptr<GameHost> StartHeadlessGame(GameHostOptions options = {}) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    options.contentDir = DUSKVEIL_CONTENT_DIR;
    options.dataDir = std::filesystem::path(::testing::TempDir()) /
                      ("duskveil-" + std::string(test->test_suite_name()) + "-" + test->name());
    std::filesystem::remove_all(options.dataDir);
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

}  // namespace duskveil::testing

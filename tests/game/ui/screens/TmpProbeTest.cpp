/*
 * Starts the game afresh at several levels, touches the screen once and steps up to 2400 frames,
 * printing the final state and the frame of failure, or -1 if none came.
 */
#include <gtest/gtest.h>
#include "LevelLoopFixture.h"
namespace duskveil { namespace {
// SetUp is left empty because the test starts the game itself for each level.
struct Probe : testing::LevelLoopFixture { void SetUp() override {} };
TEST_F(Probe, WaitInRoulette) {
    for (int level : {4, 8, 11, 12, 14, 18}) {
        StartWith([level](engine::Preferences& p) { p.SetInt("CurrentLevel_2", level); });
        auto* screen = World().GetService<engine::Screen>();
        TouchAt({screen->width() * 0.5f, screen->height() * 0.7f});
        int failedAt = -1;
        for (int i = 0; i < 60 * 40; ++i) { Frames(1); if (State() == GameState::LevelFailed) { failedAt = i; break; } }
        std::printf("PROBE level %d: state %d failedAt %d\n", level, (int)State(), failedAt);
        host.reset();
    }
}
}}

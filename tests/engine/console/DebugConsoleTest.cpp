/*
 * Checks the debug console: the finger gesture that shows it, commands run by title, the log lines
 * it keeps and the inspectors it queries. The gesture tests go through a world with touch input,
 * while the others use a console on its own.
 */
#include "engine/console/DebugConsole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/TouchInput.h"

namespace engine::console {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One gesture and whether it should toggle the console. At 60 frames a second, 6 held frames are
// 0.1 s and 60 are a full second.
struct Gesture {
    const char* name;
    int fingers;
    int heldFrames;
    float travel;  // pixels each finger moves while down
    bool toggles;
};

class ThreeFingerTapTest : public ::testing::TestWithParam<Gesture> {};

// Fingers go down together, stay for a while (maybe moving), and come up together, through the
// engine's touch input as the app would feed it.
TEST_P(ThreeFingerTapTest, OnlyAQuickStillTapWithThreeFingersTogglesTheConsole) {
    const Gesture& g = GetParam();
    World world;
    auto& input = world.AddService<TouchInput>();
    auto& console = world.AddService<DebugConsole>();
    for (int f = 0; f < g.fingers; ++f) {
        // Finger ids start at 1, and the fingers land 60 pixels apart on one row. The same ids
        // must be used for the moves and the lift.
        input.PointerDown(f + 1, {100.0f + 60.0f * f, 400.0f});
    }
    for (int i = 0; i < g.heldFrames; ++i) {
        world.Frame(kFrame);
        for (int f = 0; f < g.fingers; ++f) {
            // The travel is spread evenly over the held frames: 120 pixels in 6 frames is 20 per
            // frame, and the last step lands where PointerUp reports the finger.
            input.PointerMove(f + 1, {100.0f + 60.0f * f, 400.0f + g.travel * (i + 1) / g.heldFrames});
        }
    }
    for (int f = 0; f < g.fingers; ++f) {
        input.PointerUp(f + 1, {100.0f + 60.0f * f, 400.0f + g.travel});
    }
    // The lift is only queued by the calls above, so frames have to run before the console can
    // react to it.
    world.Frame(kFrame);
    world.Frame(kFrame);
    EXPECT_EQ(console.visible(), g.toggles);
}

INSTANTIATE_TEST_SUITE_P(Gestures, ThreeFingerTapTest,
                         ::testing::Values(Gesture{"ThreeFingerTap", 3, 6, 0.0f, true},
                                           Gesture{"TwoFingers", 2, 6, 0.0f, false},
                                           Gesture{"FourFingers", 4, 6, 0.0f, false},
                                           Gesture{"HeldTooLong", 3, 60, 0.0f, false},
                                           Gesture{"ADrag", 3, 6, 120.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DebugConsoleTest, RunsCommandsAndActionsByTitleAndForgetsRemovedOnes) {
    DebugConsole console;
    int level = 0;
    int ran = 0;
    int next = 0;
    ConsoleCommand command;
    command.title = "Cheats/Select Level";
    // The field points at the caller's int, so that variable must outlive the command.
    command.fields = {{"levelNum", &level}};
    command.execute = [&] { ran += level; };
    command.actions = {{"NextLevel", [&] { ++next; }}};
    const int id = console.Add(command);
    // Set after Add on purpose: execute reads level when it runs, so ran becomes 5 and not 0.
    level = 5;
    EXPECT_TRUE(console.Run("Cheats/Select Level"));
    EXPECT_TRUE(console.RunAction("Cheats/Select Level", "NextLevel"));
    // An unknown action or title returns false and runs nothing, which the two counters below
    // confirm.
    EXPECT_FALSE(console.RunAction("Cheats/Select Level", "Nowhere"));
    EXPECT_FALSE(console.Run("Cheats/Unknown"));
    EXPECT_EQ(ran, 5);
    EXPECT_EQ(next, 1);
    console.Remove(id);
    EXPECT_EQ(console.Find("Cheats/Select Level"), nullptr);
    EXPECT_TRUE(console.Commands().empty());
}

TEST(DebugConsoleTest, KeepsTheLastLogLinesAndInspectsOnDemand) {
    // The console must exist before the lines are logged, as it collects them from the shared log
    // while it is alive.
    DebugConsole console;
    for (int i = 0; i < 20; ++i) {
        log::Info("line " + std::to_string(i));
    }
    const auto lines = console.output();
    // Holds only while kOutputLines is at most 20, the number of lines logged above. The oldest
    // lines are the ones dropped.
    ASSERT_EQ(lines.size(), DebugConsole::kOutputLines);
    EXPECT_EQ(lines.back(), "line 19");
    int asked = 0;
    console.AddInspector("Game", [&] {
        ++asked;
        return std::vector<InspectorLine>{{"State", "Gameplay"}};
    });
    const auto sections = console.Inspect();
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].second.at(0).value, "Gameplay");
    // The inspector is called once by Inspect and not when it is added, so gathering its lines
    // costs nothing until someone looks.
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace engine::console

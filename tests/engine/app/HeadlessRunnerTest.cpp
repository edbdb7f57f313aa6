/*
 * Runs the app without a window for a fixed number of frames and checks the clock, the services it
 * sets up and the order of hook, input and frame.
 */
#include "engine/app/HeadlessRunner.h"

#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedTouchSource.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Time comes from the fixed delta and not from the wall clock: 30 frames of 0.02 s make 0.6 s
// however fast they run. The audio is silent although only headless was asked for.
TEST(HeadlessRunnerTest, RunsTheFrameCountOnAVirtualClockWithTheHookBeforeEachFrame) {
    World world;
    AppOptions options;
    options.headless = true;
    options.frames = 30;
    options.fixedDelta = 0.02f;
    options.safeAreaOverride = SafeAreaInsets{0, 44, 0, 34};
    std::vector<std::int64_t> framesSeenByHook;
    ASSERT_EQ(RunApp(options, world, [&](World& w) { framesSeenByHook.push_back(w.time().frameCount); }), 0);

    EXPECT_EQ(world.time().frameCount, 30);
    EXPECT_NEAR(world.time().realtimeSinceStartup, 0.6, 1e-5);
    ASSERT_EQ(framesSeenByHook.size(), 30u);
    EXPECT_EQ(framesSeenByHook.front(), 0);  // the hook runs before the frame it prepares
    ASSERT_NE(world.GetService<Screen>(), nullptr);
    EXPECT_EQ(world.GetService<Screen>()->width(), 414);
    EXPECT_EQ(world.GetService<Screen>()->safeArea().top, 44);
    ASSERT_NE(world.GetService<AudioSystem>(), nullptr);
    EXPECT_TRUE(world.GetService<AudioSystem>()->silent());
}

TEST(HeadlessRunnerTest, ABotDrivesTouchesThroughTheScriptedSource) {
    World world;
    AppOptions options;
    options.headless = true;
    options.frames = 4;
    App app(options);
    ASSERT_TRUE(app.Init(world));
    // The world starts without a TouchInput; Init adds it, so the scripted source can only be
    // attached after Init.
    auto& script = world.GetService<TouchInput>()->AddSource<ScriptedTouchSource>();
    script.Tap(1, {200, 700}, 2);
    std::vector<int> counts;
    // The hook sees what the frame before left behind. An ended touch still counts for one frame,
    // which is why the fourth value is 1 and the count drops to 0 only after the last frame.
    app.SetFrameHook([&](World& w) { counts.push_back(w.GetService<TouchInput>()->touchCount()); });
    while (app.RunFrame()) {
    }
    // Counts as seen before frames 1..4: nothing, nothing, began, ended.
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(world.GetService<TouchInput>()->touchCount(), 0);
}

}  // namespace
}  // namespace engine

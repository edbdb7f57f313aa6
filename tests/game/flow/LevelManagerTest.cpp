#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/PlayerDataFixture.h"
#include "game/flow/FlowTestWorld.h"

namespace duskveil {
namespace {

using testing::FlowTestWorld;

struct LevelManagerTest : ::testing::Test {
    // Records what happens, with the frame it happened in.
    void Listen() {
        manager().OnLevelPreLoad.Subscribe([this] { events.push_back("preload@" + Frame()); });
        manager().OnLevelLoaded.Subscribe([this] { events.push_back("loaded@" + Frame()); });
    }
    void Load(int level) {
        ASSERT_TRUE(manager().LoadLevel(level, [this] { events.push_back("callback@" + Frame()); }));
    }
    std::string Frame() const { return std::to_string(flow.world.time().frameCount); }
    LevelManager& manager() { return *flow.manager; }

    testing::LogCapture log;
    FlowTestWorld flow;
    std::vector<std::string> events;
};

// The first load finds no level to unload and does not wait for one: the load is seen done in
// the next frame and reported in the one after; the callback runs before OnLevelLoaded.
TEST_F(LevelManagerTest, FirstLoadDoesNotWaitAndTheCallbackComesFirst) {
    flow.Frames(1);
    Listen();
    Load(1);
    EXPECT_EQ(events, (std::vector<std::string>{"preload@1"}));
    flow.Frames(1);
    EXPECT_TRUE(flow.world.IsSceneLoaded("A1"));
    EXPECT_EQ(events.size(), 1u);
    flow.Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"preload@1", "callback@3", "loaded@3"}));
    EXPECT_EQ(manager().loadedSceneName(), "A1");
    EXPECT_EQ(flow.world.activeScene().name(), "A1");
}

TEST_F(LevelManagerTest, ExchangeUnloadsTheOldLevelAndWrapsAroundTheList) {
    flow.Frames(1);
    Load(1);
    flow.Frames(2);
    Load(16);  // 15 levels: level 16 is level 1's scene again, freshly loaded
    // A handle, not an address: the new level may be built where the old one was.
    const engine::Ref<BaseLevel> old(flow.Level());
    flow.Frames(2);
    EXPECT_EQ(manager().loadedSceneName(), "A1");
    EXPECT_EQ(old.Get(), nullptr) << "the old level is gone";
    EXPECT_EQ(flow.world.FindObjectsOfType<BaseLevel>().size(), 1u);

    Load(12);
    flow.Frames(2);
    EXPECT_FALSE(flow.world.IsSceneLoaded("A1"));
    EXPECT_EQ(manager().loadedSceneName(), "B2");
}

// A second load before the first finished: whether the first scene is built yet or not, one
// level is left and it is set up once.
TEST_F(LevelManagerTest, ALoadUnderWayIsReplacedByTheNextOne) {
    for (int framesBetween : {0, 1}) {
        events.clear();
        flow.Frames(1);
        Load(2);
        flow.Frames(framesBetween);
        Load(3);
        flow.Frames(3);
        EXPECT_FALSE(flow.world.IsSceneLoaded("A2")) << framesBetween;
        EXPECT_EQ(flow.world.FindObjectsOfType<BaseLevel>().size(), 1u) << framesBetween;
        EXPECT_EQ(manager().loadedSceneName(), "A3");
        EXPECT_EQ(std::count_if(events.begin(), events.end(),
                                [](const std::string& e) { return e.rfind("callback", 0) == 0; }),
                  1)
            << framesBetween;
    }
}

// Unloading a scene that is not loaded finishes in the call; a loaded one in the frame it goes.
TEST_F(LevelManagerTest, UnloadReportsInTheFrameItIsDone) {
    flow.Frames(1);
    Load(1);
    flow.Frames(2);
    auto* loader = flow.world.FindObjectOfType<SceneLoader>();
    bool missingDone = false;
    loader->UnloadScene("NoSuchScene", [&] { missingDone = true; });
    EXPECT_TRUE(missingDone);

    std::string doneAt;
    loader->UnloadScene("A1", [&] { doneAt = Frame(); });
    const std::string requested = Frame();
    flow.Frames(1);
    EXPECT_FALSE(flow.world.IsSceneLoaded("A1"));
    EXPECT_EQ(doneAt, std::to_string(std::stoi(requested) + 1));
}

}  // namespace
}  // namespace duskveil

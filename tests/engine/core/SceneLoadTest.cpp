/*
 * Covers what World does over time: loading and unloading scenes, scheduled tasks and fixed
 * physics steps. Scene requests return an operation object whose flags change during a later
 * Frame, so the tests look at it before and after one. Scheduler tests count how often callbacks
 * ran after a known amount of real or game time.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace engine {
namespace {

TEST(SceneLoad, AsyncLoadCompletesNextFrameAndUnloadDestroys) {
    World world;
    world.RegisterSceneBuilder("Level1", [&](Scene& scene) {
        GameObject& root = world.CreateObject("Level");
        EXPECT_EQ(&root.scene(), &scene) << "objects made while building go into the scene being built";
    });

    auto op = world.LoadSceneAsync("Level1");
    EXPECT_FALSE(op->isDone);
    EXPECT_FALSE(world.IsSceneLoaded("Level1"));
    world.Frame(1.0f / 60);
    EXPECT_TRUE(op->isDone);
    ASSERT_TRUE(world.IsSceneLoaded("Level1"));
    GameObject* level = world.Find("Level");
    ASSERT_NE(level, nullptr);
    // Tells the old level from the reloaded one, whose root has the same name; a search by name
    // could not.
    Ref<GameObject> ref(level);

    // New objects go to the active scene.
    world.SetActiveScene(*world.GetScene("Level1"));
    EXPECT_EQ(&world.CreateObject("spawned").scene(), world.GetScene("Level1"));

    // Unload and reload of the same name in one frame: old goes, new comes.
    auto unload = world.UnloadSceneAsync("Level1");
    // Requested while the old scene is still loaded, so the load must not be taken for one already
    // satisfied.
    auto reload = world.LoadSceneAsync("Level1");
    world.Frame(1.0f / 60);
    EXPECT_TRUE(unload->isDone);
    EXPECT_TRUE(reload->isDone);
    EXPECT_FALSE(ref) << "the old level's objects are gone";
    EXPECT_NE(world.Find("Level"), nullptr);
    // This object was put into Level1 as the active scene, so it went with the unload, and the
    // builder does not create it again.
    EXPECT_EQ(world.Find("spawned"), nullptr);
    // The reloaded Level1 counts once; the other is a scene this test did not load.
    EXPECT_EQ(world.LoadedScenes().size(), 2u);
}

TEST(SceneLoad, UnknownSceneFailsAndUnloadOfMissingSceneIsDone) {
    World world;
    auto op = world.LoadSceneAsync("Nope");
    auto un = world.UnloadSceneAsync("AlsoNope");
    world.Frame(1.0f / 60);
    EXPECT_TRUE(op->isDone);
    // A failed load also counts as done, so callers must look at both flags. Unloading something
    // that is not loaded is no failure.
    EXPECT_TRUE(op->failed);
    EXPECT_TRUE(un->isDone);
    EXPECT_FALSE(un->failed);
}

TEST(Scheduler, WaitsOnEachClockAndCancellation) {
    World world;
    int game = 0;
    int real = 0;
    int cancelled = 0;
    world.time().timeScale = 0.5f;
    world.scheduler().After(0.1, Clock::Game, [&] { ++game; });
    world.scheduler().After(0.1, Clock::Real, [&] { ++real; });
    TaskHandle h = world.scheduler().After(0.01, Clock::Game, [&] { ++cancelled; });
    h.Cancel();
    for (int i = 0; i < 6; ++i) {
        world.Frame(0.02f);  // 0.12 s real, 0.06 s game
    }
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    // Brings the total to eleven frames: 0.22 s real but 0.11 s game at half speed, just past the
    // 0.1 s delay.
    for (int i = 0; i < 5; ++i) {
        world.Frame(0.02f);
    }
    EXPECT_EQ(game, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(h.IsPending());
}

TEST(Scheduler, OwnerDestroyedDropsTaskAndRoutinesRunPerFrame) {
    World world;
    GameObject& owner = world.CreateObject("owner");
    int ran = 0;
    // Passing the owner ties the task to it. The ten frames below cover 0.2 s, well past the
    // delay, so only the owner's destruction keeps the count at zero.
    world.scheduler().After(
        0.05, Clock::Game, [&] { ++ran; }, &owner);
    world.Destroy(owner);
    for (int i = 0; i < 10; ++i) {
        world.Frame(0.02f);
    }
    EXPECT_EQ(ran, 0);

    int steps = 0;
    // Called once per frame until it returns true, here on the third call; the two remaining
    // frames must not call it again.
    TaskHandle routine = world.scheduler().StartRoutine([&] { return ++steps == 3; });
    for (int i = 0; i < 5; ++i) {
        world.Frame(0.02f);
    }
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(routine.IsPending());
}

TEST(Time, FixedStepsFollowTheAccumulator) {
    World world;
    int steps = 0;
    class Counter : public Component {
      public:
        explicit Counter(int& n) : _n(&n) {}
        void FixedUpdate() override { ++*_n; }
        int* _n;
    };
    world.CreateObject("c").AddComponent<Counter>(steps);
    for (int i = 0; i < 60; ++i) {
        world.Frame(1.0f / 60);
    }
    EXPECT_EQ(steps, 50) << "one second holds fifty 0.02 s steps";
    // Unclamped, 5 s would be 250 steps of 0.02 s; at most 17, or 0.34 s, may run.
    world.Frame(5.0f);
    EXPECT_LE(steps, 50 + 17) << "a long frame is clamped";
    EXPECT_EQ(world.time().frameCount, 61);
}

}  // namespace
}  // namespace engine

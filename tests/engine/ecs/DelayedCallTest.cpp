/*
 * Checks when Engine::DelayedCall runs its callback, counted in calls to Engine::Execute. Time
 * adds up from the frame lengths passed to Execute, and a due call runs after the systems of that
 * pass. The handle reports whether the call is still waiting and can cancel it.
 */
#include "engine/ecs/DelayedCallHandle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ecs/Engine.h"

namespace engine::ecs {
namespace {

TEST(DelayedCall, RunsOnceInTheFirstPassWhereTheSummedFramesReachTheDelay) {
    struct Case {
        float seconds;
        float frame;
        int expectedPass;
    };
    // With a delay of 0.5 s and frames of 0.2 s the sums are 0.2, 0.4 and 0.6, so pass 3 is the
    // first to reach it. The last case adds 120 small float steps, where rounding must not push
    // the call to pass 121.
    const std::vector<Case> cases = {
        {0.5f, 0.2f, 3},  {0.6f, 0.2f, 3}, {0.4f, 0.2f, 2},        {0.0f, 0.2f, 1},
        {1.0f, 0.25f, 4}, {0.3f, 1.0f, 1}, {2.0f, 1.0f / 60, 120},
    };
    for (const Case& c : cases) {
        Engine engine;
        std::vector<int> firedAt;
        int pass = 0;
        DelayedCallHandle handle = engine.DelayedCall(c.seconds, [&] { firedAt.push_back(pass); });
        // Counts in the variable the callback captured, so it records the pass it ran in. The five
        // extra passes would reveal a second run.
        for (pass = 1; pass <= c.expectedPass + 5; ++pass) {
            engine.Execute(c.frame);
        }
        EXPECT_EQ(firedAt, std::vector<int>{c.expectedPass}) << c.seconds << " s in frames of " << c.frame;
        EXPECT_FALSE(handle.IsPending());
        EXPECT_EQ(engine.PendingDelayedCallCount(), 0u);
    }
}

// Asks for one delayed call from inside its first Execute and traces both events, which shows
// their order within a pass.
class Requester : public System {
  public:
    Requester(std::vector<std::string>& trace, float seconds) : _trace(&trace), _seconds(seconds) {}
    void AddedToEngine(Engine& engine) override { _engine = &engine; }
    void Execute() override {
        _trace->push_back("system");
        if (!_asked) {
            // Later passes must not ask again, or the trace would gain further calls.
            _asked = true;
            _engine->DelayedCall(_seconds, [this] { _trace->push_back("call"); });
        }
    }

  private:
    std::vector<std::string>* _trace;
    Engine* _engine = nullptr;
    float _seconds;
    bool _asked = false;
};

TEST(DelayedCall, RunsAfterTheSystemsOfItsFrame) {
    std::vector<std::string> trace;
    Engine engine;
    engine.Add<Scenario>(0, "Menu").Add<Requester>(0, trace, 0.0f);
    engine.Execute(0.1f);
    EXPECT_EQ(trace, (std::vector<std::string>{"system", "call"}));
}

TEST(DelayedCall, TheFrameOfTheRequestDoesNotCount) {
    std::vector<std::string> trace;
    Engine engine;
    engine.Add<Requester>(0, trace, 0.2f);
    engine.Execute(0.2f);
    EXPECT_EQ(trace, std::vector<std::string>{"system"}) << "asked for during this frame";
    // The request was made during the first pass, whose 0.2 s is not counted; this second frame
    // alone supplies the delay.
    engine.Execute(0.2f);
    EXPECT_EQ(trace, (std::vector<std::string>{"system", "system", "call"}));
}

TEST(DelayedCall, ACancelledCallNeverRuns) {
    Engine engine;
    int ran = 0;
    // Declared ahead of its call so that the earlier callback can capture it by reference; it is
    // filled in before any pass runs.
    DelayedCallHandle late;
    // Due in the same pass as `late` and requested before it, so it runs first.
    engine.DelayedCall(0.1f, [&] { late.Cancel(); });
    // Adds 10 where the other adds 1, so a wrong total tells which cancelled call ran.
    late = engine.DelayedCall(0.1f, [&] { ran += 10; });
    DelayedCallHandle early = engine.DelayedCall(0.1f, [&] { ++ran; });
    DelayedCallHandle other;
    EXPECT_TRUE(early.IsPending());
    early.Cancel();
    EXPECT_FALSE(early.IsPending());

    engine.Execute(0.1f);
    engine.Execute(0.1f);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(late.IsPending());
    other.Cancel();  // an empty handle is harmless
    EXPECT_EQ(engine.PendingDelayedCallCount(), 0u);
}

TEST(DelayedCall, ACallAskedForByACallbackWaitsForTheNextPass) {
    Engine engine;
    std::vector<int> trace;
    int pass = 1;
    engine.DelayedCall(0.0f, [&] {
        trace.push_back(pass);
        // Even with no delay this must wait. If it ran within the same pass, the trace would read
        // 1, 1 instead of 1, 2.
        engine.DelayedCall(0.0f, [&] { trace.push_back(pass); });
    });
    engine.Execute(0.1f);
    pass = 2;
    engine.Execute(0.1f);
    EXPECT_EQ(trace, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace engine::ecs

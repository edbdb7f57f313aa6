/*
 * Checks an animator driven by JSON controllers: when clip events arrive, how states change
 * through bools, triggers and exit times, and what replaying, speed and disabling do. A rig puts
 * an animator and a recording component on the same object, and each test changes parameters or
 * calls Play, steps the world by fixed deltas and then reads the recorded messages and the state
 * of layer 0. Short controllers are written inline; the rest of the tests load example.json and
 * depend on its state, parameter and handler names as well as its clip times.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Receives the animation events sent to its object and notes when they came.
class EventLog : public Component {
  public:
    // One received event with the bounds of the frame that delivered it. The exact moment inside
    // the frame is not known to the listener, so tests can only check that the expected time falls
    // between the two.
    struct Entry {
        std::string name;
        double frameEnd;
        double frameStart;
    };
    std::vector<Entry> entries;
    // Called after the entry is stored, so an event whose handler restarts the animator is still
    // in the log. It may stay empty.
    std::function<void(std::string_view)> onEvent;

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Entry& e : entries) {
            out.push_back(e.name);
        }
        return out;
    }
    bool OnMessage(std::string_view name) override {
        const Time& t = world().time();
        // The world clock already stands at the end of the frame here, so taking off deltaTime
        // gives its start. An event received in a 0.3 s first frame gets the range 0 to 0.3.
        entries.push_back({std::string(name), t.time, t.time - t.deltaTime});
        if (onEvent) {
            onEvent(name);
        }
        return true;
    }

  protected:
    // Entries come in through OnMessage alone, so the log asks for no per-frame update.
    bool WantsUpdates() const override { return false; }
};

std::shared_ptr<const AnimatorController> Controller(const std::string& json) {
    AnimatorControllerLoadResult r = AnimatorControllerLoader::Parse(json, "test.json");
    // EXPECT is used because gtest's ASSERT macros need a function returning void. After a parse
    // error the test therefore goes on with whatever controller the result holds.
    EXPECT_TRUE(r.Ok()) << r.error;
    return r.controller;
}

std::shared_ptr<const AnimatorController> Example() {
    // The path is built by joining string literals at compile time, so DUSKVEIL_CONTENT_DIR must
    // be defined by the build as a quoted literal. Editing example.json can change the outcome of
    // each test that calls this.
    AnimatorControllerLoadResult r =
        AnimatorControllerLoader::LoadFile(DUSKVEIL_CONTENT_DIR "/anim/example.json");
    EXPECT_TRUE(r.Ok()) << r.error;
    return r.controller;
}

// Member order matters: object is made from world and log from object, and C++ initialises members
// in the order they are declared. The log is thus on the object before the constructor body adds
// the animator.
struct Rig {
    World world;
    GameObject& object = world.CreateObject("model");
    EventLog& log = object.AddComponent<EventLog>();
    Animator* animator = nullptr;

    explicit Rig(std::shared_ptr<const AnimatorController> controller) {
        animator = &object.AddComponent<Animator>(std::move(controller));
    }
    void Run(float seconds, float dt = 1.0f / 60.0f) {
        // The small margin stops rounding in the summed float from adding one more frame.
        // Run(0.7f, 0.1f) makes seven steps; if the sum ended a hair under 0.7, a plain comparison
        // would make an eighth.
        for (float t = 0.0f; t < seconds - 1e-5f; t += dt) {
            world.Frame(dt);
        }
    }
};

// ---- event timing -------------------------------------------------------------

// One looping half-second clip with events at its start, inside it and at its very end.
const char* kLoopingClip = R"({"name":"Loop",
  "clips":[{"name":"C","length":0.5,"loop":true,"events":[
     {"time":0.0,"handler":"A"},{"time":0.1,"handler":"B"},{"time":0.2,"handler":"C"},
     {"time":0.45,"handler":"D"},{"time":0.5,"handler":"E"}]}],
  "layers":[{"name":"Base","states":[{"name":"S","clip":"C"}]}]})";

// A frame rate, or an uneven series of frame lengths, to run the same clip with. The name becomes
// part of the test's name, so it may hold only characters gtest accepts there.
struct FramePattern {
    const char* name;
    std::vector<float> frames;  // repeated until 1.15 s have passed
};

class AnimatorEventTiming : public ::testing::TestWithParam<FramePattern> {};

TEST_P(AnimatorEventTiming, EachEventOncePerPassInOrderAtItsTime) {
    Rig rig(Controller(kLoopingClip));
    double elapsed = 0.0;
    for (std::size_t i = 0; elapsed < 1.15 - 1e-6; ++i) {
        const float dt = GetParam().frames[i % GetParam().frames.size()];
        rig.world.Frame(dt);
        elapsed += dt;
    }
    const std::vector<std::string> expected = {"A", "B", "C", "D", "E", "A", "B", "C", "D", "E", "A", "B"};
    // E at the end of one pass and A at the start of the next share a time, 0.5 and again 1.0, and
    // E must come first. Both have to fire even when a single frame crosses the loop point.
    const std::vector<double> at = {0.0, 0.1, 0.2, 0.45, 0.5, 0.5, 0.6, 0.7, 0.95, 1.0, 1.0, 1.1};
    // The loop below indexes entries by the length of the expected list, so a wrong count has to
    // end the test here.
    ASSERT_EQ(rig.log.Names(), expected);
    for (std::size_t i = 0; i < at.size(); ++i) {
        const EventLog::Entry& e = rig.log.entries[i];
        // Together the two bounds say that the expected time lies inside the frame that delivered
        // the event. The 1e-4 allows for rounding in the summed float deltas.
        EXPECT_LE(e.frameStart, at[i] + 1e-4) << "event " << i << " fired before the frame that reaches it";
        EXPECT_GE(e.frameEnd, at[i] - 1e-4) << "event " << i << " fired early";
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, AnimatorEventTiming,
                         ::testing::Values(FramePattern{"Fps30", {1.0f / 30}},
                                           FramePattern{"Fps60", {1.0f / 60}},
                                           FramePattern{"Fps144", {1.0f / 144}},
                                           // Frames of 0.3 s each cross several events at once.
                                           FramePattern{"LongFrames", {0.3f, 0.02f, 0.3f, 0.25f, 0.28f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two seconds is five times the clip's length, so an end event repeated on each resting frame
// would show up in the log. The pose stays available after the end, held at phase 1 instead of
// wrapping to 0.
TEST(Animator, OneShotClipFiresEndEventOnceAndRests) {
    Rig rig(Controller(R"({"name":"Once","clips":[{"name":"C","length":0.4,"pose":"recoil",
        "events":[{"time":0.4,"handler":"End"}]}],
        "layers":[{"name":"Base","states":[{"name":"S","clip":"C"}]}]})"));
    rig.Run(2.0f);
    EXPECT_EQ(rig.log.Names(), std::vector<std::string>{"End"});
    const AnimatorPose pose = rig.animator->GetCurrentPose(0);
    EXPECT_EQ(pose.name, "recoil");
    EXPECT_FLOAT_EQ(pose.phase, 1.0f);
}

// ---- transitions ------------------------------------------------------------------

TEST(Animator, BoolParameterSwitchesStatesBothWays) {
    Rig rig(Example());
    rig.Run(0.1f);
    EXPECT_TRUE(rig.animator->IsInState(0, "Idle"));
    rig.animator->SetBool("IsWalking", true);
    // Conditions are looked at while a frame runs, so a parameter change needs one frame before
    // the state follows.
    rig.world.Frame(1.0f / 60);
    EXPECT_EQ(rig.animator->GetCurrentStateName(0), "Walk");
    EXPECT_EQ(rig.animator->GetCurrentPose(0).name, "walk_bob");
    rig.animator->SetBool("IsWalking", false);
    rig.world.Frame(1.0f / 60);
    EXPECT_TRUE(rig.animator->IsInState(0, "Idle"));
}

TEST(Animator, TriggerIsConsumedByTheTransitionThatTakesIt) {
    Rig rig(Example());
    rig.animator->SetTrigger("Hit");
    // A trigger that has been set but not yet taken reads as true through GetBool. It is the
    // transition in the next frame that clears it.
    EXPECT_TRUE(rig.animator->GetBool("Hit"));
    rig.world.Frame(1.0f / 60);
    EXPECT_TRUE(rig.animator->IsInState(0, "Flinch"));
    EXPECT_FALSE(rig.animator->GetBool("Hit"));
    // The flinch ends by exit time and, with the trigger gone, does not start again.
    rig.Run(0.5f);
    EXPECT_TRUE(rig.animator->IsInState(0, "Idle"));
}

TEST(Animator, ExitTimeCarriesLeftoverIntoNextState) {
    Rig rig(Example());
    rig.animator->Play("Stab");
    rig.Run(0.7f, 0.1f);  // the stab ends at 0.6; 0.1 of the frame goes on in Idle
    EXPECT_EQ(rig.log.Names(), (std::vector<std::string>{"OnKnifeKill", "OnKnifeAnimationEnd"}));
    EXPECT_TRUE(rig.animator->IsInState(0, "Idle"));
    // Idle's clip lasts 2 s, so 0.1 s spent in it is 0.1 / 2 = 0.05. Had the time after the stab
    // been dropped, this would read 0.
    EXPECT_NEAR(rig.animator->GetNormalizedTime(0), 0.1f / 2.0f, 1e-4f);
}

// A gate state without a clip opens into a one-shot motion while a flag is up;
// playing the gate again replays the motion, one end event per play.
TEST(Animator, PlayingTheGateStateAgainReplaysTheMotion) {
    Rig rig(Controller(R"({"name":"Gate","parameters":[{"name":"Go","type":"bool"}],
        "clips":[{"name":"Up","length":0.5,"events":[{"time":0.5,"handler":"OnAnimEnd"}]}],
        "layers":[{"name":"Base","states":[
           {"name":"Empty","transitions":[{"to":"Motion","conditions":[{"parameter":"Go","mode":"true"}]}]},
           {"name":"Motion","clip":"Up"}]}]})"));
    rig.animator->SetBool("Go", true);
    rig.Run(1.0f);
    EXPECT_EQ(rig.log.entries.size(), 1u);
    // Play takes effect at once, as the next check shows without a frame between. Go is still up,
    // so the following run leaves Empty again and plays Up to its second end event.
    rig.animator->Play("Empty", 0, 0.0f);
    EXPECT_TRUE(rig.animator->IsInState(0, "Empty"));
    rig.Run(1.0f);
    EXPECT_EQ(rig.log.entries.size(), 2u);
}

// Dead stays true for the whole run, so the any-state condition holds on each frame. If the
// transition could enter the state it is already in, Death would restart every frame, OnDie would
// pile up and the time would stay near 0 instead of reaching about 0.5.
TEST(Animator, AnyStateTransitionDoesNotRestartItsOwnTarget) {
    Rig rig(Controller(R"({"name":"Any","parameters":[{"name":"Dead","type":"bool"}],
        "clips":[{"name":"Die","length":1,"events":[{"time":0,"handler":"OnDie"}]}],
        "layers":[{"name":"Base","states":[{"name":"Idle"},{"name":"Death","clip":"Die"}],
           "anyState":[{"to":"Death","conditions":[{"parameter":"Dead","mode":"true"}]}]}]})"));
    rig.animator->SetBool("Dead", true);
    rig.Run(0.5f);
    EXPECT_EQ(rig.log.Names(), std::vector<std::string>{"OnDie"});
    EXPECT_GT(rig.animator->GetNormalizedTime(0), 0.4f);
}

// ---- Play, speed, enabled -------------------------------------------------------------

TEST(Animator, PlayRestartsStateFromItsStart) {
    Rig rig(Example());
    // The flag keeps the animator in Walk; with it down, the controller's own transition would
    // lead back to Idle.
    rig.animator->SetBool("IsWalking", true);
    rig.animator->Play("Walk");
    rig.Run(0.3f);
    EXPECT_EQ(rig.log.Names(), std::vector<std::string>{"OnStep"});  // the step at 0
    rig.animator->Play("Walk");
    EXPECT_FLOAT_EQ(rig.animator->GetNormalizedTime(0), 0.0f);
    rig.world.Frame(1.0f / 60);
    EXPECT_EQ(rig.log.entries.size(), 2u);  // time 0 again
}

TEST(Animator, PlayFromAnEventHandlerStopsTheInterruptedStep) {
    Rig rig(Example());
    // The handler runs inside world.Frame, so Play changes the state while the animator is still
    // working through the 0.3 s step that passes the kill event at 0.25. The old step must not
    // carry on in the new state.
    rig.log.onEvent = [&](std::string_view name) {
        if (name == "OnKnifeKill") {
            rig.animator->Play("Walk", 0, 0.25f);
        }
    };
    rig.animator->Play("Stab");
    rig.world.Frame(0.3f);
    EXPECT_EQ(rig.log.Names(), std::vector<std::string>{"OnKnifeKill"});  // the stab's end never comes
    EXPECT_TRUE(rig.animator->IsInState(0, "Walk"));
}

TEST(Animator, SpeedZeroFreezesTimeAndEvents) {
    Rig rig(Example());
    rig.animator->Play("Stab");
    rig.world.Frame(0.1f);
    rig.animator->SetSpeed(0.0f);
    const float before = rig.animator->GetNormalizedTime(0);
    rig.Run(2.0f);
    EXPECT_TRUE(rig.animator->IsInState(0, "Stab"));
    // Exact equality is meant: at speed 0 the time must not move at all, not even by rounding.
    EXPECT_EQ(rig.animator->GetNormalizedTime(0), before);
    EXPECT_TRUE(rig.log.entries.empty());
    rig.animator->SetSpeed(2.0f);
    rig.world.Frame(0.1f);  // 0.1 + 2 * 0.1 passes the kill frame at 0.25
    EXPECT_EQ(rig.log.Names(), std::vector<std::string>{"OnKnifeKill"});
}

// While disabled, the state chosen by Play is kept at time 0 and sends nothing. Enabling goes back
// to Idle straight away, before any frame has run, so the earlier Play is forgotten.
TEST(Animator, DisabledAnimatorDoesNothingAndRestartsWhenEnabled) {
    Rig rig(Example());
    rig.animator->Play("Stab");
    rig.animator->SetEnabled(false);
    rig.Run(2.0f);
    EXPECT_TRUE(rig.log.entries.empty());
    EXPECT_TRUE(rig.animator->IsInState(0, "Stab"));
    EXPECT_EQ(rig.animator->GetNormalizedTime(0), 0.0f);
    rig.animator->SetEnabled(true);
    EXPECT_TRUE(rig.animator->IsInState(0, "Idle"));
}

TEST(Animator, UnknownParameterIsIgnored) {
    Rig rig(Example());
    rig.animator->SetBool("NoSuchThing", true);
    // IsWalking is a bool, so a float set on it must be dropped. Were 1.0 taken as true, the next
    // frame would go to Walk.
    rig.animator->SetFloat("IsWalking", 1.0f);  // wrong type
    rig.world.Frame(1.0f / 60);
    EXPECT_TRUE(rig.animator->IsInState(0, "Idle"));
    EXPECT_FALSE(rig.animator->GetBool("IsWalking"));
}

}  // namespace
}  // namespace engine

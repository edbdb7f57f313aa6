/*
 * Drives a sequence of queued steps by hand and records in which pump each one acted. At most one
 * step is worked on per pump, and a finished step hands over at the next pump. Completion takes a
 * pump of its own after the last step and fires its callback once. Kill empties the queue without
 * completing, and the sequence can be filled again afterwards.
 */
#include "engine/ecs/TaskSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::ecs {
namespace {

// Pumps a sequence and keeps, per pump, what happened in it.
struct Pumper {
    TaskSequence sequence;
    std::vector<std::string> trace;
    int pump = 0;

    void Note(const std::string& what) { trace.push_back(std::to_string(pump) + ":" + what); }
    void Run(int pumps, float dt) {
        for (int i = 0; i < pumps; ++i) {
            ++pump;
            sequence.Pump(dt);
        }
    }
};

TEST(TaskSequence, EachStepStartsAtThePumpAfterThePreviousFinished) {
    Pumper p;
    int repeats = 0;
    p.sequence.AppendInstant([&] { p.Note("A"); })
        .AppendRepeating([&] {
            p.Note("R");
            // Returning true ends the step. It returns false in pump 2 and true in pump 3, so the
            // delay begins in pump 4.
            return ++repeats == 2;
        })
        .AppendDelay(0.3f)
        .AppendInstant([&] { p.Note("B"); })
        .OnComplete([&] { p.Note("done"); });
    EXPECT_TRUE(p.sequence.IsRunning()) << "the first append starts it";

    p.Run(12, 0.1f);
    // The delay runs in pumps 4, 5 and 6 (0.1 + 0.1 + 0.1 reaches 0.3).
    EXPECT_EQ(p.trace, (std::vector<std::string>{"1:A", "2:R", "3:R", "7:B", "8:done"}));
    EXPECT_FALSE(p.sequence.IsRunning());
}

TEST(TaskSequence, AnEmptySequenceNeitherRunsNorCompletes) {
    Pumper p;
    p.sequence.OnComplete([&] { p.Note("done"); });
    p.Run(3, 0.1f);
    EXPECT_FALSE(p.sequence.IsRunning());
    EXPECT_TRUE(p.trace.empty());
}

TEST(TaskSequence, AnAppendAfterCompletionRunsAgainWithTheNewCallbackOnly) {
    Pumper p;
    p.sequence.AppendInstant([&] { p.Note("A"); }).OnComplete([&] { p.Note("first done"); });
    p.Run(3, 0.1f);
    p.sequence.AppendInstant([&] { p.Note("B"); });
    p.Run(3, 0.1f);
    // The first run completes in pump 2 and pump 3 is idle, so B runs in pump 4. The second
    // completion has no callback left to call.
    EXPECT_EQ(p.trace, (std::vector<std::string>{"1:A", "2:first done", "4:B"})) << "completion is one-shot";
}

TEST(TaskSequence, KillDropsTheStepsAndStopsWithoutCompleting) {
    Pumper p;
    p.sequence.AppendDelay(1.0f).AppendInstant([&] { p.Note("B"); }).OnComplete([&] { p.Note("done"); });
    p.Run(2, 0.1f);
    p.sequence.Kill();
    EXPECT_FALSE(p.sequence.IsRunning());
    EXPECT_EQ(p.sequence.StepCount(), 0u);
    // Twenty pumps add up to 2 seconds, well past the killed delay of 1 second. The pump counter
    // now stands at 22, hence 23 below.
    p.Run(20, 0.1f);
    EXPECT_TRUE(p.trace.empty());

    p.sequence.AppendInstant([&] { p.Note("again"); });
    p.Run(2, 0.1f);
    EXPECT_EQ(p.trace, std::vector<std::string>{"23:again"}) << "killed, not broken";
}

TEST(TaskSequence, AStepMayKillOrExtendItsOwnSequence) {
    Pumper p;
    p.sequence.AppendInstant([&] {
        p.Note("A");
        // Goes to the end of the queue, behind the killer step, so the kill drops it before its
        // turn.
        p.sequence.AppendInstant([&] { p.Note("appended"); });
    });
    p.sequence.AppendRepeating([&] {
        p.Note("killer");
        p.sequence.Kill();
        // Reports the step as finished after the queue was emptied from within it; this must not
        // trigger completion.
        return true;
    });
    p.sequence.OnComplete([&] { p.Note("done"); });
    p.Run(5, 0.1f);
    EXPECT_EQ(p.trace, (std::vector<std::string>{"1:A", "2:killer"}));
    EXPECT_FALSE(p.sequence.IsRunning());
}

}  // namespace
}  // namespace engine::ecs

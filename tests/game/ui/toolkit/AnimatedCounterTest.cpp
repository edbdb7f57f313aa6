/*
 * Runs one set of tests over CoinsContainer and KeysContainer, which are driven here through the
 * same calls. A counter takes its speed in the constructor; Value gives it a target, Execute moves
 * the shown number on by the seconds passed in, and the OnChangeDisplay callback receives the
 * whole number to show. The tests pass time by hand, so no world or UI is needed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/ui/toolkit/CoinsContainer.h"
#include "game/ui/toolkit/KeysContainer.h"

namespace duskveil {
namespace {

template <class T>
class AnimatedCounterTest : public ::testing::Test {};

using Counters = ::testing::Types<CoinsContainer, KeysContainer>;
TYPED_TEST_SUITE(AnimatedCounterTest, Counters);

TYPED_TEST(AnimatedCounterTest, RunsUpInWholeNumbersAndSettlesExactlyOnTheTarget) {
    std::vector<int> shown;
    TypeParam counter(4.0f);
    counter.OnChangeDisplay([&](int v) { shown.push_back(v); });
    counter.Value(100.0f);
    EXPECT_FLOAT_EQ(counter.Value(), 100.0f) << "Value reads the target at once";
    // The cap of 600 frames, ten seconds at this step, makes a counter that does not settle fail
    // the assertion below instead of looping on.
    for (int frame = 0; frame < 600 && counter.IsAnimating(); ++frame) {
        counter.Execute(1.0f / 60.0f);
    }
    ASSERT_FALSE(counter.IsAnimating());
    ASSERT_GT(shown.size(), 10u) << "the number runs, it does not jump";
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_LE(shown[i - 1], shown[i]) << "frame " << i;
    }
    EXPECT_EQ(shown.back(), 100);
    EXPECT_FLOAT_EQ(counter.DisplayValue(), 100.0f);

    const std::size_t calls = shown.size();
    counter.Execute(1.0f / 60.0f);
    EXPECT_EQ(shown.size(), calls) << "a settled counter is quiet";
}

TYPED_TEST(AnimatedCounterTest, ALongFrameLandsOnTheTargetInsteadOfOvershooting) {
    struct Case {
        float speed, from, to, frame;
    };
    // Speed times frame is 4, 5 and 12 here. A step that covered that fraction of the remaining
    // distance would pass the target, upwards or, in the second case, downwards.
    const Case cases[] = {
        {4.0f, 0.0f, 100.0f, 1.0f}, {10.0f, 250.0f, 40.0f, 0.5f}, {4.0f, 0.0f, 10.0f, 3.0f}};
    for (const Case& c : cases) {
        int last = -1;
        TypeParam counter(c.speed);
        counter.SetValue(c.from).OnChangeDisplay([&](int v) { last = v; });
        counter.Value(c.to);
        counter.Execute(c.frame);
        EXPECT_EQ(last, static_cast<int>(c.to)) << "speed " << c.speed << " frame " << c.frame;
        EXPECT_FALSE(counter.IsAnimating());
    }
}

TYPED_TEST(AnimatedCounterTest, SetValueShowsAtOnceAndReleaseSilences) {
    int last = -1;
    int calls = 0;
    TypeParam counter(4.0f);
    counter.OnChangeDisplay([&](int v) {
        last = v;
        ++calls;
    });
    counter.SetValue(99.6f);
    EXPECT_EQ(last, 100) << "rounded to the nearest whole number";
    EXPECT_FALSE(counter.IsAnimating());

    counter.Release();
    // The single call counted is the one SetValue made; a new target and a second of time after
    // Release add none.
    counter.Value(0.0f);
    counter.Execute(1.0f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace duskveil

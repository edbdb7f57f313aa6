/*
 * Checks how VirtualFrameClock reads its text setting and how the frame lengths it hands out
 * behave over a long run. The parse cases go through one parameterised test; the pace test draws
 * thousands of frames and looks at their extremes and their mean.
 */
#include "engine/core/VirtualFrameClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace engine {
namespace {

struct ParseCase {
    const char* name;
    const char* text;
    std::optional<float> rate;  // nullopt: refused
    bool uneven = false;
};

class VirtualFrameClockParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(VirtualFrameClockParse, ReadsARateOrUnevenFramesAndRefusesTheRest) {
    const ParseCase& c = GetParam();
    const std::optional<VirtualFrameClock> clock = VirtualFrameClock::Parse(c.text);
    // Stops here on a mismatch; otherwise a clock returned for a refused text would lead to
    // reading an empty expected rate below.
    ASSERT_EQ(clock.has_value(), c.rate.has_value()) << c.text;
    if (clock) {
        EXPECT_FLOAT_EQ(clock->rate(), *c.rate);
        EXPECT_EQ(clock->uneven(), c.uneven);
    }
}

// Plain "uneven" falls back to a rate of 60. Rates must be whole numbers, and text that merely
// begins well, such as "uneven30" or "uneven:", is refused and not partly read.
INSTANTIATE_TEST_SUITE_P(
    Texts, VirtualFrameClockParse,
    ::testing::Values(ParseCase{"Thirty", "30", 30.0f}, ParseCase{"OneFortyFour", "144", 144.0f},
                      ParseCase{"UnevenAroundSixty", "uneven", 60.0f, true},
                      ParseCase{"UnevenAroundThirty", "uneven:30", 30.0f, true},
                      ParseCase{"Zero", "0", std::nullopt}, ParseCase{"TooFast", "1001", std::nullopt},
                      ParseCase{"Fraction", "59.9", std::nullopt}, ParseCase{"Word", "fast", std::nullopt},
                      ParseCase{"UnevenWithoutColon", "uneven30", std::nullopt},
                      ParseCase{"UnevenWithoutRate", "uneven:", std::nullopt}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// Uneven frames scatter around the rate and hitch now and then, but over many frames they keep
// its pace, so a run's game time is about what its frame count says.
TEST(VirtualFrameClock, UnevenFramesVaryButKeepThePaceOfTheirRate) {
    VirtualFrameClock clock(60.0f, true, 7);
    double total = 0.0;
    // Starts above any expected frame, as `longest` starts below, so the first frame replaces
    // both.
    float shortest = 1.0f;
    float longest = 0.0f;
    constexpr int kFrames = 6000;
    for (int i = 0; i < kFrames; ++i) {
        const float frame = clock.Next();
        total += frame;
        shortest = std::min(shortest, frame);
        longest = std::max(longest, frame);
    }
    EXPECT_LT(shortest, 0.5f / 60.0f);
    // At least one frame lasts as long as six normal ones at this rate.
    EXPECT_GE(longest, 0.1f);  // the hitches
    // The mean may be off by 15 percent: about 14.2 to 19.2 ms around 16.7 ms.
    EXPECT_NEAR(total / kFrames, 1.0 / 60.0, 0.15 / 60.0);
}

}  // namespace
}  // namespace engine

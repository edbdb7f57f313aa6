/*
 * Runs the command-line parser on lists of arguments and checks what comes out: the exit code, the
 * text on stderr and the filled options. Parse builds a C-style argv, captures stderr around the
 * call and returns everything in one Parsed, which the tests then read. A table of refused command
 * lines drives one parameterised test that wants exit code 2 and a single short line. Two plain
 * tests cover accepted input, where the exit code stays empty.
 */
#include "app/ProgramOptions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

namespace duskveil {
namespace {

struct Parsed {
    // Empty means the arguments were accepted, which is why the tests assert it false; a refusal
    // puts 2 here.
    std::optional<int> exitCode;
    std::string errors;
    ProgramOptions options;
};

// Takes the flags by value so that the program name can go in front: the flags then start at
// argv[1], as they do in main.
Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "duskveil");
    std::vector<char*> argv;
    // The pointers are taken after the insert, since an insert may move the strings and leave
    // earlier pointers dangling.
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    Parsed parsed;
    ::testing::internal::CaptureStderr();
    parsed.exitCode = ParseProgramOptions(static_cast<int>(argv.size()), argv.data(), parsed.options);
    parsed.errors = ::testing::internal::GetCapturedStderr();
    return parsed;
}

struct Refused {
    const char* name;
    std::vector<std::string> args;
    const char* message;  // part of the one line on stderr
    // gtest finds this by argument-dependent lookup and names the case in its output instead of
    // dumping its bytes.
    friend void PrintTo(const Refused& r, std::ostream* out) { *out << r.name; }
};

class ProgramOptionsRefuse : public ::testing::TestWithParam<Refused> {};

TEST_P(ProgramOptionsRefuse, WithExitCodeTwoAndOneReadableLine) {
    const Parsed parsed = Parse(GetParam().args);
    ASSERT_EQ(parsed.exitCode, 2);
    EXPECT_NE(parsed.errors.find(GetParam().message), std::string::npos) << parsed.errors;
    // The longest number case gives a line of about 80 characters, so 200 leaves room for wording
    // but not for a bound written out with hundreds of digits.
    EXPECT_LT(parsed.errors.size(), 200u) << "a bound is stated as the number it is: " << parsed.errors;
    // A second full line, such as a usage text after the message, would fail here.
    EXPECT_EQ(std::count(parsed.errors.begin(), parsed.errors.end(), '\n'), 1) << parsed.errors;
}

// Some values fit their type and still break the limit, such as level 2147483647 against
// 1000000000. Others miss the type itself: seed 18446744073709551616 is one above the largest
// 64-bit number, and 1e39 is beyond a float's largest, about 3.4e38. The lambda makes `name` the
// test's suffix, so names must be unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    BadFlags, ProgramOptionsRefuse,
    ::testing::Values(
        Refused{"FramesBeyondAnyInteger",
                {"--headless", "--frames", "99999999999999999999"},
                "--frames: wants a whole number from 1 to 1000000000, not \"99999999999999999999\""},
        Refused{"FramesZero", {"--frames", "0"}, "from 1 to 1000000000"},
        Refused{"FramesFraction", {"--frames", "2.5"}, "not \"2.5\""},
        Refused{"FramesExponent", {"--frames", "1e3"}, "not \"1e3\""},
        Refused{
            "SeedNegative", {"--seed", "-1"}, "--seed: wants a whole number from 0 to 18446744073709551615"},
        Refused{"SeedBeyond64Bits", {"--seed", "18446744073709551616"}, "not \"18446744073709551616\""},
        Refused{"LevelBeyondTheHighest",
                {"--level", "2147483647"},
                "--level: wants a whole number from 0 to 1000000000"},
        Refused{
            "RemoteConfigDevice", {"--remote-config", "/dev/zero"}, "\"/dev/zero\" is not a regular file"},
        Refused{"RemoteConfigRandom", {"--remote-config", "/dev/urandom"}, "is not a regular file"},
        Refused{"RemoteConfigMissing", {"--remote-config", "/no/such.json"}, "does not exist"},
        Refused{"ScreenshotHeadless", {"--headless", "--frames", "2", "--screenshot", "a.png"}, "excludes"},
        Refused{"ScreenshotWithoutFrames", {"--screenshot", "a.png"}, "--screenshot requires --frames"},
        Refused{"EmptyDataDir", {"--data-dir", ""}, "--data-dir"},
        Refused{"MonkeyInAWindow", {"--monkey", "100"}, "--monkey requires --headless"},
        Refused{"MonkeyAndBot", {"--headless", "--monkey", "100", "--autoplay"}, "excludes"},
        Refused{"ReplayOfADevice", {"--replay", "/dev/zero"}, "is not a regular file"},
        Refused{"ReplayAndRecord",
                {"--replay", DUSKVEIL_CONTENT_DIR "/levels/biomes.json", "--record", "x.rec"},
                "excludes"},
        Refused{"RemoteDelayNotANumber",
                {"--remote-delay", "nan"},
                "--remote-delay: wants seconds from 0 to 3600"},
        Refused{"RemoteDelayInfinite", {"--remote-delay", "inf"}, "not \"inf\""},
        Refused{"RemoteDelayBeyondFloat", {"--remote-delay", "1e39"}, "not \"1e39\""},
        Refused{"WindowBeyondAnyScreen", {"--window", "99999999999x2"}, "each from 1 to 8192"},
        Refused{"WindowWithSigns", {"--window", "+390x-844"}, "--window"},
        Refused{"SafeAreaInfinite", {"--safe-area", "inf,0"}, "each from 0 to 4096"},
        Refused{"SafeAreaNotANumber", {"--safe-area", "0,0,nan,0"}, "--safe-area"},
        Refused{"AttemptsWithoutTheBot", {"--attempts", "3"}, "--attempts requires --autoplay"},
        Refused{"AttemptsZero",
                {"--autoplay", "--attempts", "0"},
                "--attempts: wants a whole number from 1 to 10"},
        Refused{"UnknownFlag", {"--fly"}, "--fly"}),
    [](const auto& info) { return std::string(info.param.name); });

// The upper bounds are inclusive: 1000000000 frames, the largest 64-bit seed and a delay of 3600
// seconds come through unchanged.
TEST(ProgramOptions, ReadsEveryNumberToItsBounds) {
    const Parsed parsed = Parse({"--headless", "--frames", "1000000000", "--seed", "18446744073709551615",
                                 "--level", "1000000000", "--monkey", "20000", "--data-dir", "/tmp/x"});
    ASSERT_FALSE(parsed.exitCode) << parsed.errors;
    EXPECT_EQ(parsed.options.frames, 1000000000);
    EXPECT_EQ(parsed.options.seed, UINT64_MAX);
    EXPECT_EQ(parsed.options.level, 1000000000);
    EXPECT_EQ(parsed.options.monkey, 20000);
    EXPECT_EQ(parsed.options.dataDir, "/tmp/x");

    const Parsed phone =
        Parse({"--window", "8192x1", "--safe-area", "47,0,34.5,0", "--remote-delay", "3600"});
    ASSERT_FALSE(phone.exitCode) << phone.errors;
    // Window and safe area are read in two steps: the flags are checked and stored, then these
    // functions turn the stored option into numbers, here "8192x1" into 8192 and 1.
    EXPECT_EQ(ParseWindowSize(phone.options.window), (std::pair{8192, 1}));
    EXPECT_EQ(ParseSafeArea(phone.options.safeArea), (std::array<float, 4>{47.0f, 0.0f, 34.5f, 0.0f}));
    EXPECT_EQ(phone.options.remoteDelay, 3600.0f);

    // With no flags the frame count and the data folder stay empty, so "not given" differs from
    // any value, while the seed falls back to 1.
    const Parsed defaults = Parse({});
    ASSERT_FALSE(defaults.exitCode);
    EXPECT_FALSE(defaults.options.frames);
    EXPECT_FALSE(defaults.options.dataDir) << "no --data-dir: the platform's folder";
    EXPECT_EQ(defaults.options.seed, 1u);
}

// --replay alone switches headless on. The level list is no recording and is still accepted, so
// option parsing does not check that the file's contents are one.
TEST(ProgramOptions, AReplayRunsHeadless) {
    const Parsed parsed = Parse({"--replay", DUSKVEIL_CONTENT_DIR "/levels/biomes.json"});
    ASSERT_FALSE(parsed.exitCode) << parsed.errors;
    EXPECT_TRUE(parsed.options.headless);
}

}  // namespace
}  // namespace duskveil

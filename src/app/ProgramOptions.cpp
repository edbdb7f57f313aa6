/*
 * Turns argv into a ProgramOptions, or into an exit code when the program should stop at once.
 * Small strict parsers for numbers, sizes and insets sit at the bottom; validators wrap them so
 * that CLI11 refuses bad text while it parses, with a message stating the accepted range. Text
 * flags are bound straight to the caller's struct, whereas most numeric ones wait in local strings
 * and are converted after the whole command line has passed. The conversions repeat the
 * validators' bounds, so the two must be changed together.
 */
#include "ProgramOptions.h"

#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/core/VirtualFrameClock.h"
#include "game/data/UserGameProgressData.h"
#include "game/services/LanguageSelection.h"

namespace duskveil {
namespace {

// A whole decimal number from min to max, all of the text; nullopt otherwise (a sign, a fraction,
// an exponent, blanks, or a number out of range).
template <class T>
std::optional<T> WholeNumber(const std::string& text, T min, T max) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // last != end refuses trailing text, so "12abc" fails although from_chars reads the 12. A
    // number too big for T comes back as an error code, not as a wrapped value.
    if (text.empty() || error != std::errc() || last != end || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

// A finite decimal number from min to max, all of the text ("0.5", "12"); nullopt otherwise (an
// infinity, not a number, blanks, or a number out of range). strtod, since not every standard
// library the game is built with reads floating-point numbers with from_chars.
std::optional<double> Decimal(const std::string& text, double min, double max) {
    // strtod skips leading blanks by itself, so they have to be refused here; trailing ones are
    // caught below, where the end pointer falls short of the text's end.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // An overflow such as "1e999" comes back as infinity and "nan" parses too, so isfinite is
    // needed. NaN would otherwise pass both range comparisons, as each is false for it.
    if (end != text.c_str() + text.size() || !std::isfinite(value) || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

// What the flag wants, for its error; CLI11 puts the flag's name in front.
template <class T>
CLI::Validator Whole(T min, T max) {
    const std::string wanted =
        "wants a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    // A CLI11 validator returns an empty string to accept the text and an error message to refuse
    // it. The lambda captures copies, because it runs during the parse, long after this function
    // has returned.
    return CLI::Validator(
        [min, max, wanted](const std::string& text) -> std::string {
            return WholeNumber<T>(text, min, max) ? std::string() : wanted + ", not \"" + text + "\"";
        },
        "INT");
}

CLI::Validator Seconds(double min, double max) {
    // A stream prints the bounds briefly, "from 0 to 3600", where std::to_string would give
    // "3600.000000". The lambda captures the finished string, not the local stream.
    std::ostringstream wanted;
    wanted << "wants seconds from " << min << " to " << max;
    return CLI::Validator(
        [min, max, wanted = wanted.str()](const std::string& text) -> std::string {
            return Decimal(text, min, max) ? std::string() : wanted + ", not \"" + text + "\"";
        },
        "SECONDS");
}

// A file the program reads whole: a FIFO would wait for a writer for ever, a device such as
// /dev/zero would never end. stat, unlike open, does not block on a FIFO.
CLI::Validator RegularFile() {
    return CLI::Validator(
        [](const std::string& path) -> std::string {
            struct stat info {};
            // stat follows symbolic links, so a link to a regular file is accepted. An empty path
            // fails here as well.
            if (::stat(path.c_str(), &info) != 0) {
                return "\"" + path + "\" does not exist";
            }
            return S_ISREG(info.st_mode) ? std::string() : "\"" + path + "\" is not a regular file";
        },
        "FILE");
}

CLI::Validator NotEmpty() {
    return CLI::Validator(
        [](const std::string& text) -> std::string {
            return text.empty() ? "must not be empty" : std::string();
        },
        "DIR");
}

}  // namespace

// "390x844" splits at index 3 into 390 and 844. A missing side leaves an empty part and a second x
// stays in the height's text; WholeNumber refuses both.
std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) {
        return std::nullopt;
    }
    const auto width = WholeNumber<int>(text.substr(0, x), 1, ProgramOptions::kMaxWindowSide);
    const auto height = WholeNumber<int>(text.substr(x + 1), 1, ProgramOptions::kMaxWindowSide);
    if (!width || !height) {
        return std::nullopt;
    }
    return std::pair{*width, *height};
}

std::optional<std::array<float, 4>> ParseSafeArea(const std::string& text) {
    std::vector<float> values;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        // An empty part, as between the commas of "47,,34", is refused by Decimal and fails the
        // whole text; it does not count as 0.
        const std::optional<double> value = Decimal(part, 0.0, ProgramOptions::kMaxInset);
        if (!value) {
            return std::nullopt;
        }
        values.push_back(static_cast<float>(*value));
    }
    // The result is in the order top, right, bottom, left: "47,34" becomes {47, 0, 34, 0}. Empty
    // text yields no values and so, like three values or more than four, ends in the default case.
    switch (values.size()) {
        case 1:
            return std::array<float, 4>{values[0], 0.0f, 0.0f, 0.0f};
        case 2:
            return std::array<float, 4>{values[0], 0.0f, values[1], 0.0f};
        case 4:
            return std::array<float, 4>{values[0], values[1], values[2], values[3]};
        default:
            return std::nullopt;
    }
}

// Registers every flag, lets CLI11 parse and check them, then converts the numeric strings. A flag
// that was not given leaves its field in out untouched, so the defaults come from the struct the
// caller passes in.
std::optional<int> ParseProgramOptions(int argc, char** argv, ProgramOptions& out) {
    constexpr int kMaxLevel = UserGameProgressData::kMaxLevelNumber;
    CLI::App app{"Duskveil: a stealth-action game"};
    // These stay text until the parse is over, so that Whole and Seconds word the errors. Both
    // refuse empty text, which is why an empty string further down means that the flag was not
    // given.
    std::string frames;
    std::string seed;
    std::string attempts;
    std::string level;
    std::string monkey;
    std::string dataDir;
    std::string remoteDelay;
    // The option pointers are kept where a later needs, excludes or count call refers to them, so
    // an option has to be registered before the ones that name it.
    auto* headless =
        app.add_flag("--headless", out.headless, "Run without window or audio on a virtual clock");
    auto* framesOption =
        app.add_option("--frames", frames,
                       "Stop after N frames (headless default: 600; in a window: run until closed)")
            ->check(Whole<std::int64_t>(1, ProgramOptions::kMaxFrames));
    auto* dataDirOption =
        app.add_option("--data-dir", dataDir, "Folder for saved progress and the log")->check(NotEmpty());
    // The full unsigned 64-bit range is allowed, hence the uint64_t instantiation; a signed type
    // could not hold the upper half.
    app.add_option("--seed", seed, "Seed of the game's random generator")
        ->check(Whole<std::uint64_t>(0, UINT64_MAX));
    app.add_option("--level", level, "Development start level (1 and up)")->check(Whole<int>(0, kMaxLevel));
    // Checked here but stored as text, so whoever uses out.frameRate has to parse it again.
    app.add_option("--frame-rate", out.frameRate,
                   "Headless frames per second (default 60), or uneven[:N] for uneven frames around N")
        ->check([](const std::string& text) {
            return engine::VirtualFrameClock::Parse(text) ? std::string()
                                                          : "wants 1 to 1000, or uneven, or uneven:N";
        });
    app.add_option("--lang", out.lang,
                   "Interface language for this run: " + LanguageCodes() +
                       " (default: English, or Chinese on a Chinese device)")
        ->check([](const std::string& text) {
            return LanguageFromTag(text) ? std::string() : "wants one of " + LanguageCodes();
        });
    app.add_option("--device-lang", out.deviceLang,
                   "The device's language, e.g. de or zh-TW (default: from the locale)");
    app.add_option("--remote-config", out.remoteConfig, "JSON file of remote configuration values")
        ->check(RegularFile());
    app.add_option("--remote-delay", remoteDelay,
                   "Seconds until remote values arrive (default 0.5; the file is re-read when it changes)")
        ->check(Seconds(0.0, ProgramOptions::kMaxRemoteDelay));
    // CLI11 enforces needs and excludes on the flags as typed: --screenshot without --frames, or
    // together with --headless, is an error with exit code 2.
    auto* screenshot =
        app.add_option("--screenshot", out.screenshot, "Write the last frame as PNG (with --frames)")
            ->needs(framesOption)
            ->excludes(headless);
    auto* validate = app.add_flag("--validate-levels", out.validateLevels,
                                  "Load every level headless and check it, and check the text table");
    auto* autoplay =
        app.add_flag("--autoplay", out.autoplay, "Let the bot play (with --headless or in the window)");
    app.add_option("--levels", out.levels, "Levels the bot plays, e.g. 1-10");
    app.add_option("--attempts", attempts,
                   "Plays of a level the bot may have, trying again from the fail screen, before the "
                   "level counts as lost (default 1)")
        ->check(Whole<int>(1, ProgramOptions::kMaxAttempts))
        ->needs(autoplay);
    app.add_option("--content-dir", out.contentDir, "Folder of the game's content");
    app.add_option("--level-list", out.levelList,
                   "Play the levels of this list (a biomes.json with its palettes.json beside it)")
        ->check(RegularFile());
    app.add_flag("--stats", out.stats, "Print frame statistics (times, allocations) at exit");
    app.add_flag("--perf-overlay", out.perfOverlay, "Show frame times and allocations at the bottom left");
    app.add_flag("--virtual-clock", out.virtualClock,
                 "In a window: run on the headless clock (1/60 s a frame, no waiting), for measurements");
    app.add_option("--window", out.window, "Window size in points, e.g. 390x844 (default 414x896)")
        ->check([](const std::string& text) {
            return ParseWindowSize(text)
                       ? std::string()
                       : "wants WIDTHxHEIGHT, each from 1 to " +
                             std::to_string(ProgramOptions::kMaxWindowSide) + ", e.g. 390x844";
        });
    app.add_option("--safe-area", out.safeArea,
                   "Insets of a notched phone in pixels: TOP[,BOTTOM] or TOP,RIGHT,BOTTOM,LEFT")
        ->check([](const std::string& text) {
            return ParseSafeArea(text) ? std::string()
                                       : "wants TOP, TOP,BOTTOM or TOP,RIGHT,BOTTOM,LEFT, each from 0 to " +
                                             std::to_string(ProgramOptions::kMaxInset);
        });
    app.add_option("--ads", out.ads,
                   "Rewarded videos for this run: Normal, NeverReady (no video ever comes), FailShow (every "
                   "show fails) or Instant (always ready, pays at once)")
        ->check(CLI::IsMember({"Normal", "NeverReady", "FailShow", "Instant"}));
    app.add_option("--review", out.review,
                   "The store's in-app review on this desktop: Dialog (ours, answering done or error), Done "
                   "(done at once), FailRequest or FailLaunch")
        ->check(CLI::IsMember({"Dialog", "Done", "FailRequest", "FailLaunch"}));
    // Bot and random touches cannot be combined, and --headless has to be typed out; it is not
    // switched on by this flag.
    auto* monkeyOption =
        app.add_option(
               "--monkey", monkey,
               "Play N frames of random touches; fail on a crash, an error or a screen with no way on")
            ->check(Whole<std::int64_t>(1, ProgramOptions::kMaxFrames))
            ->needs(headless)
            ->excludes(autoplay);
    auto* record = app.add_option("--record", out.record, "Write the run's inputs to FILE (see --replay)");
    // --screenshot is listed although it already excludes --headless: a replay turns headless on
    // only after the parse, too late for that rule to apply.
    auto* replay =
        app.add_option("--replay", out.replay, "Play back a recording headless and check its state")
            ->check(RegularFile())
            ->excludes(record, autoplay, monkeyOption, framesOption, screenshot);
    validate->excludes(autoplay, monkeyOption, record, replay);
    // CallForHelp derives from ParseError, so its handler has to come first; the other way round
    // --help would print an error and return 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "duskveil: %s (try --help)\n", e.what());
        return 2;
    }
    // The checks above passed, so every conversion below succeeds.
    if (!frames.empty()) {
        out.frames = WholeNumber<std::int64_t>(frames, 1, ProgramOptions::kMaxFrames);
    }
    if (!seed.empty()) {
        // The dereference relies on the --seed validator having used these same bounds. If the two
        // drift apart, a value can pass the check and leave an empty optional here.
        out.seed = *WholeNumber<std::uint64_t>(seed, 0, UINT64_MAX);
    }
    if (!attempts.empty()) {
        out.attempts = *WholeNumber<int>(attempts, 1, ProgramOptions::kMaxAttempts);
    }
    if (!level.empty()) {
        out.level = *WholeNumber<int>(level, 0, kMaxLevel);
    }
    if (!remoteDelay.empty()) {
        // Parsed and range-checked as a double, then narrowed; at most 3600, it fits a float
        // easily.
        out.remoteDelay = static_cast<float>(*Decimal(remoteDelay, 0.0, ProgramOptions::kMaxRemoteDelay));
    }
    if (!monkey.empty()) {
        out.monkey = WholeNumber<std::int64_t>(monkey, 1, ProgramOptions::kMaxFrames);
    }
    // count() tells whether the flag was given, so without it out.dataDir keeps the value it came
    // with, nullopt by default.
    if (dataDirOption->count() > 0) {
        out.dataDir = dataDir;
    }
    // Done after the parse, so --replay works without --headless being typed and overrides the
    // field's default.
    if (!out.replay.empty()) {
        out.headless = true;  // a replay runs on the virtual clock it was recorded with
    }
    return std::nullopt;
}

}  // namespace duskveil

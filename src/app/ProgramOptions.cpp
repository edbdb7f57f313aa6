#include "ProgramOptions.h"

#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>

#include "game/data/UserGameProgressData.h"

namespace duskveil {
namespace {

// A whole decimal number from min to max, all of the text; nullopt otherwise (a sign, a fraction,
// an exponent, blanks, or a number out of range).
template <class T>
std::optional<T> WholeNumber(const std::string& text, T min, T max) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

// What the flag wants, for its error; CLI11 puts the flag's name in front.
template <class T>
CLI::Validator Whole(T min, T max) {
    const std::string wanted =
        "wants a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    return CLI::Validator(
        [min, max, wanted](const std::string& text) -> std::string {
            return WholeNumber<T>(text, min, max) ? std::string() : wanted + ", not \"" + text + "\"";
        },
        "INT");
}

// A file the program reads whole: a FIFO would wait for a writer for ever, a device such as
// /dev/zero would never end. stat, unlike open, does not block on a FIFO.
CLI::Validator RegularFile() {
    return CLI::Validator(
        [](const std::string& path) -> std::string {
            struct stat info {};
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

std::optional<int> ParseProgramOptions(int argc, char** argv, ProgramOptions& out) {
    constexpr int kMaxLevel = UserGameProgressData::kMaxLevelNumber;
    CLI::App app{"Duskveil: a stealth-action game"};
    std::string frames;
    std::string seed;
    std::string level;
    std::string monkey;
    std::string dataDir;
    auto* headless =
        app.add_flag("--headless", out.headless, "Run without window or audio on a virtual clock");
    auto* framesOption =
        app.add_option("--frames", frames,
                       "Stop after N frames (headless default: 600; in a window: run until closed)")
            ->check(Whole<std::int64_t>(1, ProgramOptions::kMaxFrames));
    auto* dataDirOption =
        app.add_option("--data-dir", dataDir, "Folder for saved progress and the log")->check(NotEmpty());
    app.add_option("--seed", seed, "Seed of the game's random generator")
        ->check(Whole<std::uint64_t>(0, UINT64_MAX));
    app.add_option("--level", level, "Development start level (1 and up)")->check(Whole<int>(0, kMaxLevel));
    app.add_option("--lang", out.lang, "Device language, e.g. de or zh-TW (default: from the locale)");
    app.add_option("--remote-config", out.remoteConfig, "JSON file of remote configuration values")
        ->check(RegularFile());
    auto* screenshot =
        app.add_option("--screenshot", out.screenshot, "Write the last frame as PNG (with --frames)")
            ->needs(framesOption)
            ->excludes(headless);
    auto* validate =
        app.add_flag("--validate-levels", out.validateLevels, "Load every level headless and check it");
    auto* autoplay =
        app.add_flag("--autoplay", out.autoplay, "Let the bot play (with --headless or in the window)");
    app.add_option("--levels", out.levels, "Levels the bot plays, e.g. 1-10");
    app.add_option("--content-dir", out.contentDir, "Folder of the game's content");
    auto* monkeyOption =
        app.add_option(
               "--monkey", monkey,
               "Play N frames of random touches; fail on a crash, an error or a screen with no way on")
            ->check(Whole<std::int64_t>(1, ProgramOptions::kMaxFrames))
            ->needs(headless)
            ->excludes(autoplay);
    auto* record = app.add_option("--record", out.record, "Write the run's inputs to FILE (see --replay)");
    auto* replay =
        app.add_option("--replay", out.replay, "Play back a recording headless and check its state")
            ->check(RegularFile())
            ->excludes(record, autoplay, monkeyOption, framesOption, screenshot);
    validate->excludes(autoplay, monkeyOption, record, replay);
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
        out.seed = *WholeNumber<std::uint64_t>(seed, 0, UINT64_MAX);
    }
    if (!level.empty()) {
        out.level = *WholeNumber<int>(level, 0, kMaxLevel);
    }
    if (!monkey.empty()) {
        out.monkey = WholeNumber<std::int64_t>(monkey, 1, ProgramOptions::kMaxFrames);
    }
    if (dataDirOption->count() > 0) {
        out.dataDir = dataDir;
    }
    if (!out.replay.empty()) {
        out.headless = true;  // a replay runs on the virtual clock it was recorded with
    }
    return std::nullopt;
}

}  // namespace duskveil

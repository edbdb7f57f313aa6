#include "ProgramOptions.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>
#include "game/services/LanguageSelection.h"

namespace duskveil {

std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char x = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || (x != 'x' && x != 'X') ||
        width < 1 || height < 1) {
        return std::nullopt;
    }
    return std::pair{width, height};
}

std::optional<std::array<float, 4>> ParseSafeArea(const std::string& text) {
    std::vector<float> values;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        char* end = nullptr;
        const float value = std::strtof(part.c_str(), &end);
        if (part.empty() || end == part.c_str() || *end != '\0' || !(value >= 0.0f)) {
            return std::nullopt;
        }
        values.push_back(value);
    }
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

std::optional<int> ParseProgramOptions(int argc, char** argv, ProgramOptions& out) {
    CLI::App app{"Duskveil: a stealth-action game"};
    app.add_flag("--headless", out.headless, "Run without window or audio on a virtual clock");
    app.add_option("--frames", out.frames,
                   "Stop after N frames (headless default: 600; in a window: run until closed)")
        ->check(CLI::PositiveNumber);
    app.add_option("--data-dir", out.dataDir, "Folder for saved progress and the log");
    app.add_option("--seed", out.seed, "Seed of the game's random generator");
    app.add_option("--level", out.level, "Development start level (1 and up)")->check(CLI::NonNegativeNumber);
    app.add_option("--lang", out.lang,
                   "Interface language for this run: " + LanguageCodes() +
                       " (default: English, or Chinese on a Chinese device)")
        ->check([](const std::string& text) {
            return LanguageFromTag(text) ? std::string() : "wants one of " + LanguageCodes();
        });
    app.add_option("--device-lang", out.deviceLang,
                   "The device's language, e.g. de or zh-TW (default: from the locale)");
    app.add_option("--remote-config", out.remoteConfig, "JSON file of remote configuration values")
        ->check(CLI::ExistingFile);
    app.add_option("--remote-delay", out.remoteDelay,
                   "Seconds until remote values arrive (default 0.5; the file is re-read when it changes)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", out.screenshot, "Write the last frame as PNG (with --frames)");
    app.add_flag("--validate-levels", out.validateLevels,
                 "Load every level headless and check it, and check the text table");
    app.add_flag("--autoplay", out.autoplay, "Let the bot play (with --headless or in the window)");
    app.add_option("--levels", out.levels, "Levels the bot plays, e.g. 1-10");
    app.add_option("--content-dir", out.contentDir, "Folder of the game's content");
    app.add_flag("--stats", out.stats, "Print frame statistics (times, allocations) at exit");
    app.add_flag("--perf-overlay", out.perfOverlay, "Show frame times and allocations at the top left");
    app.add_flag("--virtual-clock", out.virtualClock,
                 "In a window: run on the headless clock (1/60 s a frame, no waiting), for measurements");
    app.add_option("--window", out.window, "Window size in points, e.g. 390x844 (default 414x896)")
        ->check([](const std::string& text) {
            return ParseWindowSize(text) ? std::string() : "wants WIDTHxHEIGHT, e.g. 390x844";
        });
    app.add_option("--safe-area", out.safeArea,
                   "Insets of a notched phone in pixels: TOP[,BOTTOM] or TOP,RIGHT,BOTTOM,LEFT")
        ->check([](const std::string& text) {
            return ParseSafeArea(text) ? std::string() : "wants TOP, TOP,BOTTOM or TOP,RIGHT,BOTTOM,LEFT";
        });
    app.add_option("--ads", out.ads,
                   "Rewarded videos for this run: Normal, NeverReady (no video ever comes), FailShow (every "
                   "show fails) or Instant (always ready, pays at once)")
        ->check(CLI::IsMember({"Normal", "NeverReady", "FailShow", "Instant"}));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "duskveil: %s (try --help)\n", e.what());
        return 2;
    }
    return std::nullopt;
}

}  // namespace duskveil

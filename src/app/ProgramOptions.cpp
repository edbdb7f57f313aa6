#include "ProgramOptions.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace duskveil {

std::optional<int> ParseProgramOptions(int argc, char** argv, ProgramOptions& out) {
    CLI::App app{"Duskveil: a stealth-action game"};
    app.add_flag("--headless", out.headless, "Run without window or audio on a virtual clock");
    app.add_option("--frames", out.frames,
                   "Stop after N frames (headless default: 600; in a window: run until closed)")
        ->check(CLI::PositiveNumber);
    app.add_option("--data-dir", out.dataDir, "Folder for saved progress and the log");
    app.add_option("--seed", out.seed, "Seed of the game's random generator");
    app.add_option("--level", out.level, "Development start level (1 and up)")->check(CLI::NonNegativeNumber);
    app.add_option("--lang", out.lang, "Device language, e.g. de or zh-TW (default: from the locale)");
    app.add_option("--remote-config", out.remoteConfig, "JSON file of remote configuration values")
        ->check(CLI::ExistingFile);
    app.add_option("--screenshot", out.screenshot, "Write the last frame as PNG (with --frames)");
    app.add_flag("--validate-levels", out.validateLevels, "Load every level headless and check it");
    app.add_flag("--autoplay", out.autoplay, "Let the bot play (with --headless or in the window)");
    app.add_option("--levels", out.levels, "Levels the bot plays, e.g. 1-10");
    app.add_option("--content-dir", out.contentDir, "Folder of the game's content");
    app.add_flag("--stats", out.stats, "Print frame statistics (times, allocations) at exit");
    app.add_flag("--perf-overlay", out.perfOverlay, "Show frame times and allocations at the top left");
    app.add_flag("--virtual-clock", out.virtualClock,
                 "In a window: run on the headless clock (1/60 s a frame, no waiting), for measurements");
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

// duskveil: the game. Headless runs use a virtual clock of 1/60 s per frame (--frame-rate sets
// another rate, or uneven frames).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "ProgramOptions.h"
#include "ProgramRuns.h"
#include "RecordingSession.h"
#include "engine/ads/HouseVideoSettings.h"
#include "engine/core/Log.h"
#include "engine/core/StartupClock.h"
#include "engine/core/World.h"
#include "engine/prefs/DataFolder.h"
#include "engine/review/HouseReviewMode.h"
#include "engine/ui/FrameStatsOverlay.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/data/UserGameProgressData.h"
#include "game/flow/LevelValidation.h"
#include "game/flow/LevelsPreset.h"
#include "game/frame/GameHost.h"
#include "game/services/LanguageSelection.h"

#ifndef DUSKVEIL_CONTENT_DIR
// Used when the build names no content folder; it is relative to the current directory.
#define DUSKVEIL_CONTENT_DIR "content"
#endif

namespace {

// The folder given in the options wins. Otherwise a content folder under the current directory is
// taken if it holds the text table, and the built-in path is the last resort. The error code makes
// a failed lookup count as not found instead of throwing.
std::filesystem::path ContentDir(const duskveil::ProgramOptions& options) {
    if (!options.contentDir.empty()) {
        return options.contentDir;
    }
    // Next to the executable's install first, then the source tree it was built from.
    std::error_code ec;
    if (std::filesystem::exists("content/localization/texts.csv", ec)) {
        return "content";
    }
    return DUSKVEIL_CONTENT_DIR;
}

// Monkey is tested before autoplay, in the same order as the headless branches at the end of main.
std::string RunMode(const duskveil::ProgramOptions& options) {
    if (options.monkey) {
        return "monkey " + std::to_string(*options.monkey) + " seed " + std::to_string(options.seed);
    }
    if (options.autoplay) {
        return "autoplay " + options.levels;
    }
    return options.headless ? "headless" : "window";
}

// The development overlay of frame statistics, under the UI root.
void ShowPerfOverlay(duskveil::GameHost& host) {
    engine::World& world = host.world();
    // Without a "UI Root" object no overlay is made and the run goes on.
    if (engine::GameObject* root = world.FindIncludingInactive("UI Root")) {
        world.CreateObject("Perf overlay", root).AddComponent<engine::ui::FrameStatsOverlay>();
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Declared ahead of the host, which receives a pointer to it through its options, so the clock
    // outlives the host.
    engine::StartupClock startup;
    duskveil::ProgramOptions options;
    // A returned value means the program ends here with that code; no value means the run goes on.
    if (auto exitCode = duskveil::ParseProgramOptions(argc, argv, options)) {
        return *exitCode;
    }

    if (options.validateLevels) {
        const std::filesystem::path content = ContentDir(options);
        const std::filesystem::path list = options.levelList.empty()
                                               ? duskveil::LevelsPreset::DefaultPath(content)
                                               : std::filesystem::path(options.levelList);
        // Both checks run even when the first fails, so one call reports on levels and texts. The
        // level code wins: levels 0 and texts 1 exit with 1.
        const int levels = duskveil::LevelValidation::Run(list, stdout, content);
        const int texts = duskveil::program::CheckTexts(content);
        return levels != 0 ? levels : texts;
    }
    // This comes before the data folder is resolved, since a replay works in a folder of its own
    // and must not open the player's store.
    if (!options.replay.empty()) {
        return duskveil::program::RunReplay(options, ContentDir(options));
    }

    // A bad flag is reported before anything is loaded.
    std::optional<duskveil::LevelRange> autoplay;
    // The range is parsed only for an autoplay run. A bad range exits with 2, while an unusable
    // folder or a failed start exits with 1.
    if (options.autoplay) {
        autoplay = duskveil::LevelRange::Parse(options.levels);
        if (!autoplay) {
            std::fprintf(stderr, "duskveil: --levels wants N or N-M with 1 <= N <= M <= %d, not \"%s\"\n",
                         duskveil::UserGameProgressData::kMaxLevelNumber, options.levels.c_str());
            return 2;
        }
    }

    const auto dataDir = engine::DataFolder::Resolve(options.dataDir.value_or(""));
    if (!dataDir) {
        // Resolve was given an empty text when the flag was absent, so the option is looked at
        // again to choose the message that fits.
        if (options.dataDir) {
            std::fprintf(stderr, "duskveil: --data-dir \"%s\" cannot be used (see the line above)\n",
                         options.dataDir->c_str());
        } else {
            std::fprintf(stderr, "duskveil: no usable data folder (set --data-dir)\n");
        }
        return 1;
    }
    // Set before the host is created, so that messages from its start-up can reach the file.
    engine::log::SetFile(*dataDir / "duskveil.log");

    duskveil::GameHostOptions hostOptions;
    hostOptions.contentDir = ContentDir(options);
    hostOptions.levelList = options.levelList;
    hostOptions.dataDir = *dataDir;
    hostOptions.remoteConfig = options.remoteConfig;
    hostOptions.remoteConfigDelay = options.remoteDelay;
    hostOptions.seed = options.seed;
    hostOptions.deviceLanguage =
        options.deviceLang.empty() ? duskveil::DeviceLanguageFromEnvironment() : options.deviceLang;
    hostOptions.language = duskveil::LanguageFromTag(options.lang);
    hostOptions.startLevel = options.level;
    // With --levels 5-9 and no start level the game starts at 5. With 1-9 the start level stays 0,
    // and a level given explicitly is kept.
    if (autoplay && options.level == 0 && autoplay->first > 1) {
        // A run from level K starts the game there, as a run through 1..K-1 would reach it: the
        // first level's lesson, with its taken stick and slowed time, stays with the first level.
        hostOptions.startLevel = autoplay->first;
    }
    hostOptions.headless = options.headless;
    hostOptions.startup = &startup;
    // When the text gives no size, the default in the host options stays; the safe area below
    // works the same way.
    if (const auto size = duskveil::ParseWindowSize(options.window)) {
        hostOptions.screenSize = {size->first, size->second};
    }
    if (const auto insets = duskveil::ParseSafeArea(options.safeArea)) {
        // The names follow the parser's order, which is also the order of the recorded setting;
        // the struct is then filled by field name.
        const auto [top, right, bottom, left] = *insets;
        hostOptions.safeArea = {.left = left, .top = top, .right = right, .bottom = bottom};
    }
    if (!options.ads.empty()) {
        hostOptions.adsMode = engine::ads::HouseVideoModeFromName(options.ads);
    }
    if (const auto review = engine::review::HouseReviewModeFromName(options.review)) {
        hostOptions.reviewMode = *review;
    }

    std::string error;
    auto host = duskveil::GameHost::Create(hostOptions, &error);
    if (!host) {
        std::fprintf(stderr, "duskveil: cannot start: %s\n", error.c_str());
        return 1;
    }
    // The bot's runs always record (into the data folder unless --record names a file), so that a
    // lost level can be written out and watched again.
    std::unique_ptr<duskveil::RecordingSession> recording;
    // RunAutoplayHeadless takes the session by reference, so the autoplay half of this condition
    // is what makes the dereference below valid. The session is declared after the host it refers
    // to, and so is destroyed first.
    if (!options.record.empty() || autoplay) {
        const std::filesystem::path file =
            options.record.empty() ? *dataDir / "autoplay.rec" : std::filesystem::path(options.record);
        recording = std::make_unique<duskveil::RecordingSession>(*host, file, RunMode(options));
    }

    if (options.perfOverlay) {
        ShowPerfOverlay(*host);
    }

    int exitCode = 0;
    const engine::VirtualFrameClock clock = duskveil::program::HeadlessClock(options);
    // A window is driven by its own runner and does not take this clock; the three headless runs
    // each get a copy.
    if (!options.headless) {
        exitCode = duskveil::program::RunWindowed(*host, options, autoplay, recording.get(), startup);
    } else if (options.monkey) {
        exitCode = duskveil::program::RunMonkey(*host, *options.monkey, options.seed, clock);
    } else if (autoplay) {
        exitCode = duskveil::program::RunAutoplayHeadless(*host, *autoplay, options.attempts, options.seed,
                                                          *recording, clock, {startup, options.stats});
    } else {
        // With no frame count given, 600 frames are run, which is 10 seconds of game time at 1/60
        // s per frame.
        exitCode = duskveil::program::RunHeadless(*host, options.frames.value_or(600), clock,
                                                  {startup, options.stats});
    }
    // The recording is finished after the run, so its hash describes the final state. A bot run
    // without --record still writes its file, but prints nothing here and keeps its exit code even
    // if the write fails; Finish logs that.
    if (recording) {
        const std::string hash = recording->StateHashHex();
        const bool saved = recording->Finish();
        if (!options.record.empty()) {
            std::printf("recording: %s\n", saved ? options.record.c_str() : "NOT WRITTEN");
            std::printf("state hash: %s\n", hash.c_str());
            // A requested recording that could not be written turns a 0 into 1, and an exit code
            // that already reports a failure is kept.
            exitCode = saved ? exitCode : std::max(exitCode, 1);
        }
    }
    return exitCode;
}

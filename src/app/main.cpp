// duskveil: the game. Headless runs use a virtual clock of 1/60 s per frame.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "ProgramOptions.h"
#include "engine/ads/HouseVideoSettings.h"
#include "engine/review/HouseReviewMode.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/prefs/DataFolder.h"
#include "engine/ui/UIRoot.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/flow/LevelValidation.h"
#include "game/flow/LevelsPreset.h"
#include "game/frame/GameHost.h"
#include "game/services/LanguageSelection.h"
#include "game/services/LocalizationTable.h"

#if DUSKVEIL_DEBUG_CONSOLE
#include "engine/console/DebugConsole.h"
#include "engine/console/DebugConsoleOverlay.h"
#endif

#ifndef DUSKVEIL_CONTENT_DIR
#define DUSKVEIL_CONTENT_DIR "content"
#endif

namespace {

constexpr float kVirtualFrame = 1.0f / 60.0f;

std::filesystem::path ContentDir(const duskveil::ProgramOptions& options) {
    if (!options.contentDir.empty()) {
        return options.contentDir;
    }
    // Next to the executable's install first, then the source tree it was built from.
    if (std::filesystem::exists("content/localization/texts.csv")) {
        return "content";
    }
    return DUSKVEIL_CONTENT_DIR;
}

// The content check of the text table: every cell filled in every language (the game itself
// shows a missing translation as "%key%" and goes on).
int CheckTexts(const std::filesystem::path& contentDir) {
    duskveil::Duskveil3DLocalization table;
    const auto result = table.LoadFile(duskveil::Duskveil3DLocalization::DefaultPath(contentDir));
    if (!result.Ok()) {
        std::fprintf(stdout, "texts FAILED: %s\n", result.error.c_str());
        return 1;
    }
    std::fprintf(stdout, "texts ok: %zu keys in every language\n", table.dataArray().size());
    return 0;
}

int RunHeadless(duskveil::GameHost& host, const duskveil::ProgramOptions& options) {
    const long frames = options.frames.value_or(600);
    for (long i = 0; i < frames; ++i) {
        host.Frame(kVirtualFrame);
    }
    engine::log::Info("duskveil: ran " + std::to_string(frames) + " frames headless");
    return 0;
}

int RunAutoplayHeadless(duskveil::GameHost& host, duskveil::LevelRange range) {
    duskveil::AutoplayRun run(host.world(), range, stdout);
    while (run.Tick()) {
        host.Frame(kVirtualFrame);
    }
    return run.result().AllWon() ? 0 : 1;
}

int RunWindowed(duskveil::GameHost& host, const duskveil::ProgramOptions& options,
                std::optional<duskveil::LevelRange> autoplay) {
    engine::AppOptions app;
    app.frames = options.frames.value_or(0);
    app.screenshotPath = options.screenshot;
    app.windowSize = {host.options().screenSize.x, host.options().screenSize.y};
    if (!options.safeArea.empty()) {
        app.safeAreaOverride = host.options().safeArea;
    }
    auto runner = std::make_unique<engine::App>(app);
    engine::World& world = host.world();
#if DUSKVEIL_DEBUG_CONSOLE
    if (auto* console = world.GetService<engine::console::DebugConsole>()) {
        runner->SetOverlay(std::make_unique<engine::console::DebugConsoleOverlay>(*console));
    }
#endif
    runner->SetUiProvider([&host](engine::World&) { return host.uiDrawList(); });
    runner->SetOverlayProvider([&host](engine::World&) { return host.platformOverlay(); });
    if (autoplay) {
        // Owned by the hook: in a browser this function's stack is gone once the frames run.
        auto bot = std::make_shared<duskveil::AutoplayRun>(world, *autoplay, stdout);
        runner->SetFrameHook([bot](engine::World&) mutable {
            if (bot && !bot->Tick()) {
                bot.reset();
            }
        });
    }
    if (!runner->Init(world)) {
        return 1;
    }
    return engine::App::Run(std::move(runner));
}

}  // namespace

int main(int argc, char** argv) {
    duskveil::ProgramOptions options;
    if (auto exitCode = duskveil::ParseProgramOptions(argc, argv, options)) {
        return *exitCode;
    }

    if (options.validateLevels) {
        const std::filesystem::path content = ContentDir(options);
        const int levels =
            duskveil::LevelValidation::Run(duskveil::LevelsPreset::DefaultPath(content), stdout);
        const int texts = CheckTexts(content);
        return levels != 0 ? levels : texts;
    }

    // A bad flag is reported before anything is loaded.
    std::optional<duskveil::LevelRange> autoplay;
    if (options.autoplay) {
        autoplay = duskveil::LevelRange::Parse(options.levels);
        if (!autoplay) {
            std::fprintf(stderr, "duskveil: --levels wants N or N-M with 1 <= N <= M, not \"%s\"\n",
                         options.levels.c_str());
            return 2;
        }
    }

    const auto dataDir = engine::DataFolder::Resolve(options.dataDir);
    if (!dataDir) {
        std::fprintf(stderr, "duskveil: no usable data folder (set --data-dir)\n");
        return 1;
    }
    engine::log::SetFile(*dataDir / "duskveil.log");

    duskveil::GameHostOptions hostOptions;
    hostOptions.contentDir = ContentDir(options);
    hostOptions.dataDir = *dataDir;
    hostOptions.remoteConfig = options.remoteConfig;
    hostOptions.remoteConfigDelay = options.remoteDelay;
    hostOptions.seed = options.seed;
    hostOptions.deviceLanguage =
        options.deviceLang.empty() ? duskveil::DeviceLanguageFromEnvironment() : options.deviceLang;
    hostOptions.language = duskveil::LanguageFromTag(options.lang);
    hostOptions.startLevel = options.level;
    hostOptions.headless = options.headless;
    if (const auto size = duskveil::ParseWindowSize(options.window)) {
        hostOptions.screenSize = {size->first, size->second};
    }
    if (const auto insets = duskveil::ParseSafeArea(options.safeArea)) {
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
    if (options.headless) {
        return autoplay ? RunAutoplayHeadless(*host, *autoplay) : RunHeadless(*host, options);
    }
    return RunWindowed(*host, options, autoplay);
}

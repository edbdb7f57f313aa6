// duskveil: the game. Headless runs use a virtual clock of 1/60 s per frame.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "ProgramOptions.h"
#include "engine/ads/HouseVideoSettings.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/StartupClock.h"
#include "engine/core/World.h"
#include "engine/prefs/DataFolder.h"
#include "engine/ui/FrameStatsOverlay.h"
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

// Logs the start-up breakdown once, at the end of the first frame a player can
// touch: the start scene is up and the first level is loaded under its
// level-start screen. Keeps its own copy of the clock, so a browser's frames
// may call it after main() has given up its stack.
class FirstInteractiveFrame {
  public:
    explicit FirstInteractiveFrame(engine::StartupClock clock) : _clock(std::move(clock)) {}
    void AfterFrame(engine::World& world) {
        if (_reported || world.Find("Level") == nullptr) {
            return;
        }
        _reported = true;
        _clock.Mark("first level");
        engine::log::Info(_clock.Report("the first interactive frame"));
    }

  private:
    engine::StartupClock _clock;
    bool _reported = false;
};

// One headless frame on the virtual clock, counted in the frame statistics.
void HeadlessFrame(duskveil::GameHost& host) {
    engine::FrameStats& stats = host.world().frameStats();
    stats.BeginFrame();
    host.Frame(kVirtualFrame);
    stats.EndFrame(0.0, false);
}

void PrintStats(const duskveil::GameHost& host, const duskveil::ProgramOptions& options, const char* run) {
    if (options.stats) {
        std::printf("%s", const_cast<duskveil::GameHost&>(host).world().frameStats().Summary(run).c_str());
        std::fflush(stdout);
    }
}

int RunHeadless(duskveil::GameHost& host, const duskveil::ProgramOptions& options,
                FirstInteractiveFrame& first) {
    const long frames = options.frames.value_or(600);
    for (long i = 0; i < frames; ++i) {
        HeadlessFrame(host);
        first.AfterFrame(host.world());
    }
    engine::log::Info("duskveil: ran " + std::to_string(frames) + " frames headless");
    PrintStats(host, options, "headless");
    return 0;
}

int RunAutoplayHeadless(duskveil::GameHost& host, const duskveil::ProgramOptions& options,
                        duskveil::LevelRange range, FirstInteractiveFrame& first) {
    duskveil::AutoplayRun run(host.world(), range, stdout);
    while (run.Tick()) {
        HeadlessFrame(host);
        first.AfterFrame(host.world());
    }
    PrintStats(host, options, "headless, with the bot");
    return run.result().AllWon() ? 0 : 1;
}

int RunWindowed(duskveil::GameHost& host, const duskveil::ProgramOptions& options,
                std::optional<duskveil::LevelRange> autoplay, engine::StartupClock& startup) {
    engine::AppOptions app;
    app.frames = options.frames.value_or(0);
    app.screenshotPath = options.screenshot;
    app.startup = &startup;
    app.virtualClock = options.virtualClock;
    app.fixedDelta = kVirtualFrame;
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
    runner->SetOverlayProvider([&host](engine::World&) { return host.adsOverlay(); });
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
    // Made after Init, which marks the window and GL phases on the clock.
    auto first = std::make_shared<FirstInteractiveFrame>(startup);
    runner->SetAfterFrameHook([first](engine::World& w) { first->AfterFrame(w); });
    const int exitCode = engine::App::Run(std::move(runner));
    PrintStats(host, options, "in a window");
    return exitCode;
}

// The development overlay of frame statistics, under the UI root.
void ShowPerfOverlay(duskveil::GameHost& host) {
    engine::World& world = host.world();
    if (engine::GameObject* root = world.FindIncludingInactive("UI Root")) {
        world.CreateObject("Perf overlay", root).AddComponent<engine::ui::FrameStatsOverlay>();
    }
}

}  // namespace

int main(int argc, char** argv) {
    engine::StartupClock startup;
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
    hostOptions.startup = &startup;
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

    std::string error;
    auto host = duskveil::GameHost::Create(hostOptions, &error);
    if (!host) {
        std::fprintf(stderr, "duskveil: cannot start: %s\n", error.c_str());
        return 1;
    }
    if (options.perfOverlay) {
        ShowPerfOverlay(*host);
    }
    if (options.headless) {
        FirstInteractiveFrame first(startup);
        return autoplay ? RunAutoplayHeadless(*host, options, *autoplay, first)
                        : RunHeadless(*host, options, first);
    }
    return RunWindowed(*host, options, autoplay, startup);
}

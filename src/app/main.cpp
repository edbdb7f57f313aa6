// duskveil: the game. Headless runs use a virtual clock of 1/60 s per frame.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "ProgramOptions.h"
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

// Logs the start-up breakdown once, at the end of the first frame a player can
// touch: the start scene is up and the first level is loaded under its
// level-start screen.
class FirstInteractiveFrame {
  public:
    explicit FirstInteractiveFrame(engine::StartupClock& clock) : _clock(clock) {}
    void AfterFrame(engine::World& world) {
        if (_reported || world.Find("Level") == nullptr) {
            return;
        }
        _reported = true;
        _clock.Mark("first level");
        engine::log::Info(_clock.Report("the first interactive frame"));
    }

  private:
    engine::StartupClock& _clock;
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
                std::optional<duskveil::LevelRange> autoplay, engine::StartupClock& startup,
                FirstInteractiveFrame& first) {
    engine::AppOptions app;
    app.frames = options.frames.value_or(0);
    app.screenshotPath = options.screenshot;
    app.startup = &startup;
    app.virtualClock = options.virtualClock;
    app.fixedDelta = kVirtualFrame;
    engine::App runner(app);
    engine::World& world = host.world();
    // Looked up once: the UI root lives as long as the start scene.
    engine::GameObject* rootObject = world.FindIncludingInactive("UI Root");
    const engine::Ref<engine::ui::UIRoot> uiRoot(
        rootObject == nullptr ? nullptr : rootObject->GetComponent<engine::ui::UIRoot>());
    runner.SetUiProvider([uiRoot](engine::World&) -> const engine::UiDrawList* {
        const engine::ui::UIRoot* ui = uiRoot.Get();
        return ui == nullptr || !ui->gameObject().activeInHierarchy() ? nullptr : &ui->renderList();
    });
    std::unique_ptr<duskveil::AutoplayRun> bot;
    if (autoplay) {
        bot = std::make_unique<duskveil::AutoplayRun>(world, *autoplay, stdout);
        runner.SetFrameHook([&bot](engine::World&) {
            if (bot && !bot->Tick()) {
                bot.reset();
            }
        });
    }
    if (!runner.Init(world)) {
        return 1;
    }
    for (bool running = true; running;) {
        running = runner.RunFrame();
        first.AfterFrame(world);
    }
    runner.Shutdown();
    PrintStats(host, options, "in a window");
    return 0;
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
        return duskveil::LevelValidation::Run(duskveil::LevelsPreset::DefaultPath(ContentDir(options)),
                                              stdout);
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
    hostOptions.seed = options.seed;
    hostOptions.deviceLanguage =
        options.lang.empty() ? duskveil::DeviceLanguageFromEnvironment() : options.lang;
    hostOptions.startLevel = options.level;
    hostOptions.headless = options.headless;
    hostOptions.startup = &startup;

    std::string error;
    auto host = duskveil::GameHost::Create(hostOptions, &error);
    if (!host) {
        std::fprintf(stderr, "duskveil: cannot start: %s\n", error.c_str());
        return 1;
    }
    if (options.perfOverlay) {
        ShowPerfOverlay(*host);
    }
    FirstInteractiveFrame first(startup);
    if (options.headless) {
        return autoplay ? RunAutoplayHeadless(*host, options, *autoplay, first)
                        : RunHeadless(*host, options, first);
    }
    return RunWindowed(*host, options, autoplay, startup, first);
}

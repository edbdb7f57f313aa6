#include "ProgramRuns.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "ProgramOptions.h"
#include "RecordingSession.h"
#include "engine/app/App.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/autoplay/MonkeyRun.h"
#include "game/frame/GameHost.h"
#include "game/services/LocalizationTable.h"

#if DUSKVEIL_DEBUG_CONSOLE
#include "engine/console/DebugConsole.h"
#include "engine/console/DebugConsoleOverlay.h"
#endif

namespace duskveil::program {
namespace {

// The bot writes down how it lost, so that the loss can be watched again frame by frame.
void WriteLostLevel(RecordingSession& recording, const GameHost& host, int level) {
    char name[48];
    std::snprintf(name, sizeof name, "lost-level-%02d.rec", level);
    const std::filesystem::path file = host.options().dataDir / name;
    if (recording.SaveCopy(file)) {
        std::printf("level %2d: its recording is %s (play it with --replay)\n", level, file.c_str());
        std::fflush(stdout);
    }
}

// Logs the start-up breakdown once, at the end of the first frame a player can touch: the
// start scene is up and the first level is loaded under its level-start screen. Keeps its own
// copy of the clock, so a browser's frames may call it after main() has given up its stack.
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
void HeadlessFrame(GameHost& host, engine::VirtualFrameClock& clock) {
    engine::FrameStats& stats = host.world().frameStats();
    stats.BeginFrame();
    host.Frame(clock.Next());
    stats.EndFrame(0.0, false);
}

void PrintStats(GameHost& host, bool stats, const char* run) {
    if (stats) {
        std::printf("%s", host.world().frameStats().Summary(run).c_str());
        std::fflush(stdout);
    }
}

}  // namespace

engine::VirtualFrameClock HeadlessClock(const ProgramOptions& options) {
    // The option was checked when it was parsed; the uneven frames draw from a generator of
    // their own, seeded by the run's seed.
    return engine::VirtualFrameClock::Parse(options.frameRate, options.seed)
        .value_or(engine::VirtualFrameClock());
}

int RunHeadless(GameHost& host, std::int64_t frames, engine::VirtualFrameClock clock, RunReports reports) {
    FirstInteractiveFrame first(std::move(reports.startup));
    for (std::int64_t i = 0; i < frames; ++i) {
        HeadlessFrame(host, clock);
        first.AfterFrame(host.world());
    }
    engine::log::Info("duskveil: ran " + std::to_string(frames) + " frames headless");
    PrintStats(host, reports.stats, "headless");
    return 0;
}

int RunAutoplayHeadless(GameHost& host, LevelRange range, int attempts, std::uint64_t seed,
                        RecordingSession& recording, engine::VirtualFrameClock clock, RunReports reports) {
    AutoplayRun run(host.world(), range, stdout, seed);
    run.SetAttempts(attempts);
    run.SetOnLevelJump([&recording](int level) { recording.AddLevelJump(level); });
    run.SetOnLevelLost([&recording, &host](int level) { WriteLostLevel(recording, host, level); });
    FirstInteractiveFrame first(std::move(reports.startup));
    while (run.Tick()) {
        HeadlessFrame(host, clock);
        first.AfterFrame(host.world());
    }
    PrintStats(host, reports.stats, "headless, with the bot");
    return run.Succeeded() ? 0 : 1;
}

int RunMonkey(GameHost& host, std::int64_t frames, std::uint64_t seed, engine::VirtualFrameClock clock) {
    MonkeyRun monkey(host.world(), frames, seed, stdout);
    while (monkey.Tick()) {
        host.Frame(clock.Next());
    }
    return monkey.Failed() ? 1 : 0;
}

int RunWindowed(GameHost& host, const ProgramOptions& options, std::optional<LevelRange> autoplay,
                RecordingSession* recording, engine::StartupClock& startup) {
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
    runner->SetOverlayProvider([&host](engine::World&) { return host.platformOverlay(); });
    // Owned by the hook: in a browser this function's stack is gone once the frames run.
    std::shared_ptr<AutoplayRun> bot;
    if (autoplay) {
        bot = std::make_shared<AutoplayRun>(world, *autoplay, stdout, options.seed);
        bot->SetAttempts(options.attempts);
        if (recording != nullptr) {
            bot->SetOnLevelJump([recording](int level) { recording->AddLevelJump(level); });
            bot->SetOnLevelLost([recording, &host](int level) { WriteLostLevel(*recording, host, level); });
        }
    }
    runner->SetFrameHook([bot, recording](engine::World&) mutable {
        if (recording != nullptr) {
            recording->NoteScreen();
        }
        if (bot && !bot->Tick()) {
            bot.reset();
        }
    });
    if (!runner->Init(world)) {
        return 1;
    }
    // Made after Init, which marks the window and GL phases on the clock.
    auto first = std::make_shared<FirstInteractiveFrame>(startup);
    runner->SetAfterFrameHook([first](engine::World& w) { first->AfterFrame(w); });
    const int exitCode = engine::App::Run(std::move(runner));
    PrintStats(host, options.stats, "in a window");
    return exitCode;
}

// The content check of the text table: every cell filled in every language (the game itself
// shows a missing translation as "%key%" and goes on).
int CheckTexts(const std::filesystem::path& contentDir) {
    Duskveil3DLocalization table;
    const auto result = table.LoadFile(Duskveil3DLocalization::DefaultPath(contentDir));
    if (!result.Ok()) {
        std::fprintf(stdout, "texts FAILED: %s\n", result.error.c_str());
        return 1;
    }
    std::fprintf(stdout, "texts ok: %zu keys in every language\n", table.dataArray().size());
    return 0;
}

}  // namespace duskveil::program

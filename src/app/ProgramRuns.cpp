#include "ProgramRuns.h"

#include <cstdio>
#include <memory>
#include <string>

#include "ProgramOptions.h"
#include "RecordingSession.h"
#include "engine/app/App.h"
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

}  // namespace

int RunHeadless(GameHost& host, std::int64_t frames) {
    for (std::int64_t i = 0; i < frames; ++i) {
        host.Frame(kVirtualFrame);
    }
    engine::log::Info("duskveil: ran " + std::to_string(frames) + " frames headless");
    return 0;
}

int RunAutoplayHeadless(GameHost& host, LevelRange range, RecordingSession& recording) {
    AutoplayRun run(host.world(), range, stdout);
    run.SetOnLevelJump([&recording](int level) { recording.AddLevelJump(level); });
    run.SetOnLevelLost([&recording, &host](int level) { WriteLostLevel(recording, host, level); });
    while (run.Tick()) {
        host.Frame(kVirtualFrame);
    }
    return run.Succeeded() ? 0 : 1;
}

int RunMonkey(GameHost& host, std::int64_t frames, std::uint64_t seed) {
    MonkeyRun monkey(host.world(), frames, seed, stdout);
    while (monkey.Tick()) {
        host.Frame(kVirtualFrame);
    }
    return monkey.Failed() ? 1 : 0;
}

int RunWindowed(GameHost& host, const ProgramOptions& options, std::optional<LevelRange> autoplay,
                RecordingSession* recording) {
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
    runner->SetOverlayProvider([&host](engine::World&) { return host.adsOverlay(); });
    // Owned by the hook: in a browser this function's stack is gone once the frames run.
    std::shared_ptr<AutoplayRun> bot;
    if (autoplay) {
        bot = std::make_shared<AutoplayRun>(world, *autoplay, stdout);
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
    return engine::App::Run(std::move(runner));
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

// duskveil: the game. Headless runs use a virtual clock of 1/60 s per frame.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "ProgramOptions.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/prefs/DataFolder.h"
#include "engine/ui/UIRoot.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/flow/LevelValidation.h"
#include "game/flow/LevelsPreset.h"
#include "game/frame/GameHost.h"
#include "game/services/LanguageSelection.h"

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
    engine::App runner(app);
    engine::World& world = host.world();
#if DUSKVEIL_DEBUG_CONSOLE
    if (auto* console = world.GetService<engine::console::DebugConsole>()) {
        runner.SetOverlay(std::make_unique<engine::console::DebugConsoleOverlay>(*console));
    }
#endif
    runner.SetUiProvider([](engine::World& w) -> const engine::UiDrawList* {
        engine::GameObject* root = w.Find("UI Root");
        auto* ui = root == nullptr ? nullptr : root->GetComponent<engine::ui::UIRoot>();
        return ui == nullptr ? nullptr : &ui->renderList();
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
    while (runner.RunFrame()) {
    }
    runner.Shutdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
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
#if DUSKVEIL_DEBUG_CONSOLE
    // A development build starts in any of the game's languages the tester names.
    if (!options.lang.empty()) {
        hostOptions.testerLanguage = duskveil::LanguageFromTag(options.lang);
    }
#endif
    hostOptions.headless = options.headless;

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

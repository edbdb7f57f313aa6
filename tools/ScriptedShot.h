#pragma once

// The end of a screenshot tool: the real game in a window, a script's taps each frame, the frame
// the script holds still written as PNG.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/ads/ManualRewardedVideoSdk.h"
#include "engine/app/App.h"
#include "engine/core/World.h"
#include "engine/ui/UIRoot.h"
#include "game/frame/GameHost.h"

namespace tools {

// Starts the game with `options` (videos by a hand-driven provider), lets `makeScript(ads)`'s
// script step every frame for at most `app.frames` frames and writes `app.screenshotPath`.
// Returns the program's exit code: 1 when the game does not start or the script never held.
template <class MakeScript>
int PlayScriptedShot(const char* tool, duskveil::GameHostOptions options, engine::AppOptions app,
                     MakeScript makeScript) {
    engine::ads::ManualRewardedVideoSdk* ads = nullptr;
    options.makeAdsSdk = [&ads] {
        auto sdk = std::make_unique<engine::ads::ManualRewardedVideoSdk>();
        ads = sdk.get();
        return sdk;
    };
    std::string error;
    auto host = duskveil::GameHost::Create(options, &error);
    if (!host) {
        std::fprintf(stderr, "%s: %s\n", tool, error.c_str());
        return 1;
    }
    auto script = makeScript(*ads);
    app.silentAudio = true;
    engine::App runner(app);
    runner.SetUiProvider([](engine::World& w) -> const engine::UiDrawList* {
        engine::GameObject* root = w.Find("UI Root");
        auto* ui = root == nullptr ? nullptr : root->GetComponent<engine::ui::UIRoot>();
        return ui == nullptr ? nullptr : &ui->renderList();
    });
    runner.SetFrameHook([&script](engine::World& w) { script.Step(w); });
    if (!runner.Init(host->world())) {
        return 1;
    }
    while (runner.RunFrame()) {
    }
    runner.Shutdown();
    host.reset();
    std::filesystem::remove_all(options.dataDir);
    if (!script.Held()) {
        std::fprintf(stderr, "%s: the moment was not reached in %lld frames\n", tool,
                     static_cast<long long>(app.frames));
        return 1;
    }
    std::printf("%s\n", app.screenshotPath.c_str());
    return 0;
}

}  // namespace tools

#pragma once

// Runs the game's world through the real window path for some frames, the UI drawn over the
// level, and writes the last frame as PNG. False when no GL context can be made (the caller
// skips its test).

#include <filesystem>

#include "engine/app/App.h"
#include "engine/core/World.h"
#include "engine/ui/UIRoot.h"

namespace duskveil::testing {

inline bool RunInWindow(engine::World& world, const std::filesystem::path& shot, int frames) {
    engine::AppOptions app;
    app.frames = frames;
    app.screenshotPath = shot;
    app.silentAudio = true;
    engine::App runner(app);
    runner.SetUiProvider([](engine::World& w) -> const engine::UiDrawList* {
        engine::GameObject* root = w.Find("UI Root");
        auto* ui = root == nullptr ? nullptr : root->GetComponent<engine::ui::UIRoot>();
        return ui == nullptr ? nullptr : &ui->renderList();
    });
    if (!runner.Init(world)) {
        return false;
    }
    while (runner.RunFrame()) {
    }
    runner.Shutdown();
    return true;
}

}  // namespace duskveil::testing

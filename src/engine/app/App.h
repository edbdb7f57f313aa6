#pragma once

#include <functional>
#include <memory>

#include "engine/app/AppOptions.h"
#include "engine/app/Runner.h"

namespace engine {

class World;

// The program's frame loop, for the game's main():
//
//   engine::World world(engine::WorldOptions{.seed = seed});
//   ... build the start scene ...
//   return engine::RunApp(options, world, [&](engine::World& w) { bot.Step(w); });
//
// or, where the platform owns the loop (a browser's animation-frame callback):
//
//   engine::App app(options);
//   if (!app.Init(world)) return 1;
//   ... each callback: if (!app.RunFrame()) app.Shutdown();
//
// Init picks the runner (HeadlessRunner or WindowedRunner) and adds the
// frame services the world lacks: TouchInput, Screen, AudioSystem. Each
// RunFrame takes platform input, calls the frame hook (before World::Frame,
// so a bot may queue this frame's touches), runs World::Frame, then draws the
// world and the UI provider's draw list. With options.frames > 0 it ends
// after that many frames, writing the last one to options.screenshotPath
// when set and windowed.
class App {
  public:
    explicit App(AppOptions options);
    ~App();

    bool Init(World& world);
    bool RunFrame();
    void Shutdown();

    // See Runner::Succeeded.
    bool Succeeded() const { return _runner->Succeeded(); }

    void SetFrameHook(Runner::FrameHook hook);
    void SetUiProvider(Runner::UiProvider provider);
    Runner& runner() { return *_runner; }

  private:
    AppOptions _options;
    std::unique_ptr<Runner> _runner;
};

// Runs until the end; 0 on success, 1 when the platform could not start or the run did not succeed.
int RunApp(const AppOptions& options, World& world, Runner::FrameHook perFrameHook = {});

}  // namespace engine

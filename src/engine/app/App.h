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
// or, step by step:
//
//   auto app = std::make_unique<engine::App>(options);
//   if (!app->Init(world)) return 1;
//   return engine::App::Run(std::move(app));  // or RunFrame until it says stop, then Shutdown
//
// Init picks the runner (HeadlessRunner, WindowedRunner, or BrowserRunner in
// the WebAssembly build, where the page's animation frames call RunFrame) and adds the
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
    // RunFrame until it reports the end, then Shutdown; 0, or 1 when the run did not succeed (see
    // Succeeded). In a browser the page's animation frames
    // call RunFrame instead and the page keeps the App; this call then never returns, and the frame
    // hook and UI provider must not refer to anything on the caller's stack.
    static int Run(std::unique_ptr<App> app);

    // See Runner::Succeeded.
    bool Succeeded() const { return _runner->Succeeded(); }

    void SetFrameHook(Runner::FrameHook hook);
    void SetUiProvider(Runner::UiProvider provider);
    void SetOverlayProvider(Runner::UiProvider provider);
    // Before Init; only a windowed run draws it.
    void SetOverlay(std::unique_ptr<Overlay> overlay);
    Runner& runner() { return *_runner; }
    void RequestScreenshot(std::filesystem::path path) { _runner->RequestScreenshot(std::move(path)); }

  private:
    AppOptions _options;
    std::unique_ptr<Runner> _runner;
};

// Runs until the end; 0 on success, 1 when the platform could not start or the run did not succeed.
int RunApp(const AppOptions& options, World& world, Runner::FrameHook perFrameHook = {});

}  // namespace engine

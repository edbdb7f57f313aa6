#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace engine {

class Overlay;
class UiDrawList;
class World;

// What a platform backend provides: the headless runner (virtual clock, no
// window), the windowed desktop runner (SDL2 + OpenGL), the browser runner of
// the WebAssembly build (WebGL2; the page's animation frames call RunFrame),
// and later a phone one.
// Each frame a runner: takes platform input into TouchInput, calls the frame
// hook, runs World::Frame with its clock's delta, then draws (if it can) the
// world and the UI draw list the provider returns.
class Runner {
  public:
    using FrameHook = std::function<void(World&)>;
    using UiProvider = std::function<const UiDrawList*(World&)>;

    virtual ~Runner() = default;
    // False when the platform cannot start (no display); the reason is logged.
    virtual bool Init(World& world) = 0;
    // One frame; false once the run should end (quit, frame count reached).
    virtual bool RunFrame() = 0;
    virtual void Shutdown() = 0;

    void SetFrameHook(FrameHook hook) { _hook = std::move(hook); }
    // Drawn over the game by runners with a window; others drop it.
    virtual void SetOverlay(std::unique_ptr<Overlay> overlay) { (void)overlay; }
    // Writes the next frame drawn as PNG (runners that draw; others ignore it).
    virtual void RequestScreenshot(std::filesystem::path path) { (void)path; }
    void SetUiProvider(UiProvider provider) { _ui = std::move(provider); }
    // A second list drawn over the UI (a platform service's full-screen overlay); may give null.
    void SetOverlayProvider(UiProvider provider) { _overlayUi = std::move(provider); }

    // False when the run could not do all it was asked (the screenshot could not be written); the
    // reason is logged. The program's exit code says so.
    bool Succeeded() const { return _succeeded; }

  protected:
    FrameHook _hook;
    UiProvider _ui;
    UiProvider _overlayUi;
    bool _succeeded = true;
};

}  // namespace engine

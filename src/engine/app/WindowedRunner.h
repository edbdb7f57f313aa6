#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/app/AppOptions.h"
#include "engine/app/Overlay.h"
#include "engine/app/Runner.h"

union SDL_Event;

namespace engine {

class Renderer;
class Window;

// The desktop runner: an SDL2 window with OpenGL, real time (the time spent
// paused in the background or minimised does not count), vsync or a precise
// wait to the world's target frame rate. Fingers and the left mouse button become
// touches; pausing lifts every held touch and pauses the sound.
class WindowedRunner : public Runner {
  public:
    explicit WindowedRunner(AppOptions options);
    ~WindowedRunner() override;

    void SetOverlay(std::unique_ptr<Overlay> overlay) override;
    void RequestScreenshot(std::filesystem::path path) override { _requestedShot = std::move(path); }
    bool Init(World& world) override;
    bool RunFrame() override;
    void Shutdown() override;

    Window* window() const { return _window.get(); }
    Renderer* renderer() const { return _renderer.get(); }
    bool paused() const { return _paused; }

  private:
    void PumpEvents();
    void Handle(const SDL_Event& event);
    void SetPaused(bool paused);
    int FingerId(std::int64_t sdlFinger);
    double Now() const;
    void WaitUntil(double deadline) const;

    AppOptions _options;
    World* _world = nullptr;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<Overlay> _overlay;
    std::map<std::int64_t, int> _fingers;  // SDL finger -> touch id (1, 2, ...)
    bool _quit = false;
    bool _paused = false;
    double _lastFrame = 0.0;
    std::int64_t _framesRun = 0;
    std::filesystem::path _requestedShot;
};

}  // namespace engine

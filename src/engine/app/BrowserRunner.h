#pragma once

// Only the WebAssembly build has a browser to run in.
#if defined(__EMSCRIPTEN__)

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/app/AppOptions.h"
#include "engine/app/Runner.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenVisibilityChangeEvent;

namespace engine {

class Renderer;

// The browser runner: a WebGL2 context on the page's "#canvas", whose size follows the element's
// size on the page times the device pixel ratio. The page's animation frames call RunFrame (see
// App::Run), so the browser paces the frames; there is no second loop and no sleep.
//
// Touch events of the canvas become touches with small ids from 1 up, one per finger, however many
// fingers are down (touchcancel ends a touch like touchend); the left mouse button is the mouse
// touch. Both are taken with preventDefault, so the page neither scrolls nor zooms under a finger.
// A hidden page pauses the game as a minimised window does on the desktop: held touches end, the
// sound pauses, and the hidden time is not part of any frame.
class BrowserRunner : public Runner {
  public:
    explicit BrowserRunner(AppOptions options);
    ~BrowserRunner() override;

    bool Init(World& world) override;
    bool RunFrame() override;
    void Shutdown() override;

    bool paused() const { return _paused; }
    // "x y z" of the first active object with the tag, or "" when there is none. The page reaches
    // it as Module.engineTaggedPosition(tag), so that a test in the browser can see where things are.
    std::string TaggedPosition(const std::string& tag) const;

  private:
    static int OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static int OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static int OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);

    // Starts (or stops) taking the page's touch, mouse and visibility events.
    void Listen(bool on);
    void SetPaused(bool paused);
    int FingerId(long identifier);
    // Matches the canvas's pixels to its size on the page; returns the drawable size.
    glm::ivec2 FitCanvas();
    glm::vec2 ToPixels(long cssX, long cssY) const;

    AppOptions _options;
    World* _world = nullptr;
    std::intptr_t _context = 0;  // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
    std::unique_ptr<Renderer> _renderer;
    std::map<long, int> _fingers;  // browser touch identifier -> touch id (1, 2, ...)
    glm::ivec2 _drawable{0};
    float _pixelsPerCss = 1.0f;
    bool _paused = false;
    double _lastFrameMs = 0.0;
    std::int64_t _framesRun = 0;
};

}  // namespace engine

#endif  // __EMSCRIPTEN__

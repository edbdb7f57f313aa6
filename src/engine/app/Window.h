#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Duskveil";
    glm::ivec2 size{414, 896};  // points
    bool vsync = true;
    bool resizable = true;
};

// An SDL2 window with a current OpenGL 3.3 core context, high-DPI aware.
// Works with SDL_VIDEODRIVER=offscreen (a real GL context through EGL,
// without any display server), which is how screenshots are taken on servers.
class Window {
  public:
    // nullptr with the reason in `error` when video or the context cannot start.
    static std::unique_ptr<Window> Create(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 size() const;          // points
    glm::ivec2 drawableSize() const;  // pixels
    float dpiScale() const;
    void Swap();
    SDL_Window* handle() const { return _window; }

  private:
    using FinishFrame = void (*)();
    Window(SDL_Window* window, void* context, FinishFrame finish)
        : _window(window), _context(context), _finish(finish) {}
    SDL_Window* _window;
    void* _context;  // SDL_GLContext
    // glFinish where a swap shows nothing (the offscreen driver's surface). There the swap
    // neither waits for the frame nor lets the driver recycle what the frame used, and the
    // software driver's memory grew by some hundred megabytes over a few hundred frames.
    FinishFrame _finish;
};

}  // namespace engine

/*
 * Brings up SDL video, a window and a GL context in that order, and takes them down in reverse.
 * Create undoes the steps already done when a later one fails, so a Window object exists only with
 * all three in place. Sizes come in points and in pixels, and dpiScale is the factor between them.
 */
#include "engine/app/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/app/DriverAllocations.h"

namespace engine {

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string& error) {
    const DriverAllocations driver;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // SDL uses these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags);
    if (window == nullptr) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_MakeCurrent(window, context);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    const char* videoDriver = SDL_GetCurrentVideoDriver();
    const bool shows = videoDriver == nullptr || std::string_view(videoDriver) != "offscreen";
    // Looked up only now because on some platforms GL function pointers depend on the current
    // context. A null pointer makes Swap skip the call.
    const auto finish = shows ? nullptr : reinterpret_cast<FinishFrame>(SDL_GL_GetProcAddress("glFinish"));
    return std::unique_ptr<Window>(new Window(window, context, finish));
}

Window::~Window() {
    const DriverAllocations driver;
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::size() const {
    glm::ivec2 s;
    SDL_GetWindowSize(_window, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 s;
    SDL_GL_GetDrawableSize(_window, &s.x, &s.y);
    return s;
}

float Window::dpiScale() const {
    // A drawable 828 pixels wide over a window 414 points wide gives 2. The max avoids dividing by
    // a zero width.
    return static_cast<float>(drawableSize().x) / static_cast<float>(std::max(size().x, 1));
}

void Window::Swap() {
    if (_finish != nullptr) {
        _finish();
    }
    SDL_GL_SwapWindow(_window);
}

}  // namespace engine

#pragma once

#include <glm/vec2.hpp>

union SDL_Event;

namespace engine {

class Window;

// Something drawn over the game by the desktop runner (the development console). It sees every
// platform event before the game and may keep it; it draws after the world and the UI, so the
// runner's screenshots include it.
class Overlay {
  public:
    virtual ~Overlay() = default;
    // The window exists and its GL context is current. False: the overlay is dropped.
    virtual bool Init(Window& window) = 0;
    // True keeps the event from the game.
    virtual bool HandleEvent(const SDL_Event& event) = 0;
    virtual void Render(glm::ivec2 drawable) = 0;
    // Before the GL context goes.
    virtual void Shutdown() = 0;
};

}  // namespace engine

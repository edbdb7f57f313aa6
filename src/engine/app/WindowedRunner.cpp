/*
 * Drives the world in real time from an SDL window. A running frame pumps events into TouchInput,
 * passes the current size to Screen, calls the hook and the world, draws, takes any screenshots
 * due, swaps and may sleep. The overlay sees an event first, and only what it leaves reaches
 * Handle. Init must succeed before frames run, since events and drawing use the world, its
 * services and the renderer unchecked. While paused, events are still pumped so that a resume can
 * arrive, but the world stands still.
 */
#include "engine/app/WindowedRunner.h"

#include <SDL2/SDL.h>

#include "engine/app/DriverAllocations.h"
#include "engine/app/FrameServices.h"
#include "engine/app/Window.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"

namespace engine {

WindowedRunner::WindowedRunner(AppOptions options) : _options(std::move(options)) {}
WindowedRunner::~WindowedRunner() {
    // Shutdown may have run already; a second call finds null pointers and does nothing.
    Shutdown();
}

double WindowedRunner::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool WindowedRunner::Init(World& world) {
    _world = &world;
    std::string error;
    _window = Window::Create({_options.title, _options.windowSize, _options.vsync, true}, error);
    if (_window == nullptr) {
        log::Error("No display (" + error + "); run with --headless");
        return false;
    }
    {
        const DriverAllocations driver;
        _renderer = std::make_unique<Renderer>();
    }
    if (!_renderer->ok()) {
        return false;
    }
    AddFrameServices(world, _options, _options.silentAudio);
    // The overlay starts after the renderer; one that fails is dropped without its Shutdown being
    // called.
    if (_overlay && !_overlay->Init(*_window)) {
        _overlay.reset();
    }
    // Taken last, so that start-up time is not part of the first delta.
    _lastFrame = Now();
    return true;
}

void WindowedRunner::SetOverlay(std::unique_ptr<Overlay> overlay) {
    _overlay = std::move(overlay);
}

void WindowedRunner::Shutdown() {
    if (_overlay) {
        _overlay->Shutdown();
        _overlay.reset();
    }
    _renderer.reset();  // needs the context, which the window owns
    _window.reset();
}

int WindowedRunner::FingerId(std::int64_t sdlFinger) {
    auto it = _fingers.find(sdlFinger);
    if (it != _fingers.end()) {
        return it->second;
    }
    // Finds the smallest id from 1 up that no held finger uses. With 1 and 3 held, the first pass
    // finds 1 taken, the second finds 2 free, and the break leaves before the loop can raise id
    // again.
    int id = 1;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& [finger, used] : _fingers) {
            taken = taken || used == id;
        }
        if (!taken) {
            break;
        }
    }
    _fingers[sdlFinger] = id;
    return id;
}

void WindowedRunner::SetPaused(bool paused) {
    // Minimising and losing focus can both arrive for a single pause; only a real change may
    // cancel touches and raise the event.
    if (paused == _paused) {
        return;
    }
    _paused = paused;
    if (auto* input = _world->GetService<TouchInput>()) {
        input->CancelAll();
    }
    if (auto* audio = _world->GetService<AudioSystem>()) {
        audio->SetPaused(paused);
    }
    if (!paused) {
        _lastFrame = Now();  // the paused time is not part of any frame
    }
    _world->ApplicationPaused.Raise(paused);
}

void WindowedRunner::Handle(const SDL_Event& e) {
    TouchInput& input = *_world->GetService<TouchInput>();
    // SDL gives touch positions as fractions of the window and mouse positions in points; both
    // must reach TouchInput in pixels. On a drawable 828 wide at scale 2, a touch at 0.5 and a
    // mouse at 207 both give x = 414.
    const glm::vec2 drawable(_window->drawableSize());
    const float scale = _window->dpiScale();
    switch (e.type) {
        case SDL_QUIT:
            _quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            // Losing focus pauses the game even when the window is still visible.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                SetPaused(true);
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                       e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                SetPaused(false);
            }
            break;
        case SDL_FINGERDOWN:
            input.PointerDown(FingerId(e.tfinger.fingerId),
                              {e.tfinger.x * drawable.x, e.tfinger.y * drawable.y});
            break;
        case SDL_FINGERMOTION:
            input.PointerMove(FingerId(e.tfinger.fingerId),
                              {e.tfinger.x * drawable.x, e.tfinger.y * drawable.y});
            break;
        case SDL_FINGERUP:
            input.PointerUp(FingerId(e.tfinger.fingerId),
                            {e.tfinger.x * drawable.x, e.tfinger.y * drawable.y});
            // Erased after the FingerId call above, which would otherwise enter the finger again.
            // Its id is then free for the next finger.
            _fingers.erase(e.tfinger.fingerId);
            break;
        // Mouse events that SDL makes up from touches would count every finger twice.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                input.MouseDown(glm::vec2(e.button.x, e.button.y) * scale);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                input.MouseUp(glm::vec2(e.button.x, e.button.y) * scale);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                input.MouseMove(glm::vec2(e.motion.x, e.motion.y) * scale);
            }
            break;
        default:
            break;
    }
}

void WindowedRunner::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (_overlay && _overlay->HandleEvent(event)) {
            continue;
        }
        Handle(event);
    }
}

bool WindowedRunner::RunFrame() {
    if (_window == nullptr || _quit) {
        return false;
    }
    PumpEvents();
    // The quit may have come with the events just pumped; then no further frame runs.
    if (_quit) {
        return false;
    }
    // The sleep keeps a paused loop from spinning, and returning true keeps the run alive until an
    // event resumes it.
    if (_paused) {
        SDL_Delay(50);
        return true;
    }
    Screen& screen = *_world->GetService<Screen>();
    const glm::ivec2 drawable = _window->drawableSize();
    // Set before the hook and the world run, so both see a resize in the same frame.
    screen.SetSize(drawable.x, drawable.y, _window->dpiScale());

    const double now = Now();
    const auto delta = static_cast<float>(now - _lastFrame);
    _lastFrame = now;
    if (_hook) {
        _hook(*_world);
    }
    _world->Frame(delta);
    {
        const DriverAllocations driver;
        _renderer->Render(*_world, drawable, _ui ? _ui(*_world) : nullptr,
                          _overlayUi ? _overlayUi(*_world) : nullptr);
        if (_overlay) {
            _overlay->Render(drawable);
        }
    }
    // Paused calls return earlier, so they do not count towards the frame limit.
    ++_framesRun;
    const bool last = _options.frames > 0 && _framesRun >= _options.frames;
    // Both captures come before Swap, after which the contents of the back buffer are undefined.
    if (last && !_options.screenshotPath.empty()) {
        if (screenshot::Capture(drawable.x, drawable.y, _options.screenshotPath)) {
            log::Info("Screenshot written to " + _options.screenshotPath.string());
        } else {
            _succeeded = false;
        }
    }
    // Unlike the final screenshot, a failure here leaves _succeeded as it is. The path is cleared
    // either way, so each request is tried once.
    if (!_requestedShot.empty()) {
        if (screenshot::Capture(drawable.x, drawable.y, _requestedShot)) {
            log::Info("Screenshot written to " + _requestedShot.string());
        }
        _requestedShot.clear();
    }
    _window->Swap();

    // Without vsync (or on the offscreen driver) sleep the rest of the frame.
    const int rate = _world->time().targetFrameRate;
    // Counted from the time taken after event handling. At a target of 60 with 10 ms spent, about
    // 6.67 ms remain and the cast cuts the delay to 6. A rate of zero or less means no sleep.
    const double spent = Now() - now;
    if (rate > 0 && spent < 1.0 / rate) {
        SDL_Delay(static_cast<Uint32>((1.0 / rate - spent) * 1000.0));
    }
    return !last;
}

}  // namespace engine

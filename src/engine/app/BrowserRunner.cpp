/*
 * Runs the game inside a web page, on a WebGL2 canvas, with the browser's events as input. Init
 * creates the context, the renderer and the frame services, then hooks up the listeners. After
 * that the page drives two paths: event callbacks pass touches and mouse moves to TouchInput
 * between frames, and RunFrame fits the canvas, steps the world and draws it. Both paths share the
 * pixel ratio that FitCanvas stores and the pause flag, which follows the page's visibility. A
 * non-zero _context marks a live runner for RunFrame and Shutdown.
 */
#include "engine/app/BrowserRunner.h"

#if defined(__EMSCRIPTEN__)

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/app/FrameServices.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr const char* kCanvas = "#canvas";
// Phones report ratios of 3 and more; past 2 the picture gains little and the fill rate suffers.
constexpr double kMaxPixelRatio = 2.0;

// What the page's CSS says the notch and the rounded corners cover (env(safe-area-inset-*)) on one
// side (0 left, 1 top, 2 right, 3 bottom), in CSS pixels; the page reads it off a probe element
// (web/pre.js).
float CssSafeAreaInset(int side) {
    // $0 is `side`. A page that does not define Module.safeAreaInset yields 0, which means no
    // inset.
    return static_cast<float>(
        EM_ASM_DOUBLE({ return Module.safeAreaInset ? Module.safeAreaInset($0) : 0; }, side));
}

}  // namespace

BrowserRunner::BrowserRunner(AppOptions options) : _options(std::move(options)) {}

BrowserRunner::~BrowserRunner() {
    Shutdown();
}

// The order matters: the renderer needs a current context, and FitCanvas dereferences the Screen
// service, so it comes after AddFrameServices. The context is stored before the renderer is built,
// so Shutdown still releases it when the renderer fails.
bool BrowserRunner::Init(World& world) {
    _world = &world;
    EmscriptenWebGLContextAttributes attributes;
    // Fills in every attribute with its default; the lines below change only what matters here.
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;  // WebGL2 is OpenGL ES 3.0
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_TRUE;
    // The browser may drop the picture once it has been shown, so a frame cannot build on the
    // pixels of the one before.
    attributes.preserveDrawingBuffer = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) {
        log::Error("This browser cannot draw WebGL2 (error " + std::to_string(context) + ")");
        return false;
    }
    _context = context;
    emscripten_webgl_make_context_current(context);
    _renderer = std::make_unique<Renderer>();
    if (!_renderer->ok()) {
        log::Error("Renderer: " + _renderer->error());
        return false;
    }
    AddFrameServices(world, _options, _options.silentAudio);

    Listen(true);

    // Gives page scripts a function that takes only a tag: the closure keeps this runner's address
    // ($0) and passes it to the exported C function as a number.
    EM_ASM(
        {
            Module.engineTaggedPosition = function(tag) {
                return Module.ccall("engine_tagged_position", "string", [ "number", "string" ], [ $0, tag ]);
            };
        },
        this);

    _drawable = FitCanvas();
    // Starts the clock last, so the first frame's delta leaves out the time spent in Init.
    _lastFrameMs = emscripten_get_now();
    return true;
}

// Gives "x y z" with six decimals each, such as "1.500000 0.000000 -2.000000", or an empty string
// when no object has the tag.
std::string BrowserRunner::TaggedPosition(const std::string& tag) const {
    const GameObject* object = _world->FindWithTag(tag);
    if (object == nullptr) {
        return "";
    }
    const glm::vec3 p = object->transform().position();
    return std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z);
}

// Does nothing on a second call, so the destructor may follow an explicit Shutdown. Listeners go
// first, so that no event reaches a runner being taken down.
void BrowserRunner::Shutdown() {
    if (_context == 0) {
        return;
    }
    Listen(false);
    _renderer.reset();  // needs the context
    emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(_context));
    _context = 0;
}

// Registering a null callback removes the earlier one, so the same calls serve for both on and
// off.
void BrowserRunner::Listen(bool on) {
    void* self = on ? this : nullptr;
    const auto touch = on ? OnTouch : nullptr;
    const auto mouse = on ? OnMouse : nullptr;
    // Each runs inside the browser event itself (in the capture phase), so its preventDefault holds.
    emscripten_set_touchstart_callback(kCanvas, self, true, touch);
    emscripten_set_touchmove_callback(kCanvas, self, true, touch);
    emscripten_set_touchend_callback(kCanvas, self, true, touch);
    emscripten_set_touchcancel_callback(kCanvas, self, true, touch);
    emscripten_set_mousedown_callback(kCanvas, self, true, mouse);
    emscripten_set_mousemove_callback(kCanvas, self, true, mouse);
    // A button let go outside the canvas still ends the mouse touch.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, true, mouse);
    emscripten_set_visibilitychange_callback(self, true, on ? OnVisibility : nullptr);
}

// Matches the canvas's pixel size to its size on the page and returns it. A 414 x 896 canvas on a
// phone of ratio 3 is clamped to ratio 2 and gets 828 x 1792 pixels. A canvas laid out with no
// size still gets 1 x 1.
glm::ivec2 BrowserRunner::FitCanvas() {
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMaxPixelRatio);
    const glm::ivec2 size(std::max(1, static_cast<int>(std::lround(cssWidth * ratio))),
                          std::max(1, static_cast<int>(std::lround(cssHeight * ratio))));
    // Setting a canvas's size clears it, even to the same value, so unchanged frames stop here.
    // The ratio is narrowed to float because the stored one is: a double such as 1.1 would never
    // compare equal to it.
    if (size == _drawable && static_cast<float>(ratio) == _pixelsPerCss) {
        return size;
    }
    // A new size: the first frame, a turned phone, a resized window.
    emscripten_set_canvas_element_size(kCanvas, size.x, size.y);
    _pixelsPerCss = static_cast<float>(ratio);
    Screen& screen = *_world->GetService<Screen>();
    screen.SetSize(size.x, size.y, _pixelsPerCss);
    // Insets come in CSS pixels and are scaled like the size: 47 at ratio 2 becomes 94. An
    // override from the options is left untouched.
    if (!_options.safeAreaOverride) {
        screen.SetSafeArea({CssSafeAreaInset(0) * _pixelsPerCss, CssSafeAreaInset(1) * _pixelsPerCss,
                            CssSafeAreaInset(2) * _pixelsPerCss, CssSafeAreaInset(3) * _pixelsPerCss});
    }
    return size;
}

glm::vec2 BrowserRunner::ToPixels(long cssX, long cssY) const {
    return glm::vec2(static_cast<float>(cssX), static_cast<float>(cssY)) * _pixelsPerCss;
}

// Maps the browser's touch identifier to the smallest free number from 1. With fingers 1 and 2
// down, lifting the first frees 1, and the next new finger gets it.
int BrowserRunner::FingerId(long identifier) {
    auto it = _fingers.find(identifier);
    if (it != _fingers.end()) {
        return it->second;
    }
    int id = 1;
    while (std::any_of(_fingers.begin(), _fingers.end(), [id](const auto& f) { return f.second == id; })) {
        ++id;
    }
    _fingers[identifier] = id;
    return id;
}

int BrowserRunner::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& runner = *static_cast<BrowserRunner*>(self);
    auto* input = runner._world->GetService<TouchInput>();
    if (input == nullptr || runner._paused) {
        // Still consumes the event, so the page does not scroll or zoom even when the touch is
        // ignored.
        return EM_TRUE;
    }
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        // The list also holds fingers that did not cause this event; handling them would, for
        // example, lift every finger when one goes up.
        if (!point.isChanged) {
            continue;
        }
        const glm::vec2 position = runner.ToPixels(point.targetX, point.targetY);
        const int id = runner.FingerId(point.identifier);
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                input->PointerDown(id, position);
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                input->PointerMove(id, position);
                break;
            default:  // touchend, touchcancel
                input->PointerUp(id, position);
                runner._fingers.erase(point.identifier);
                break;
        }
    }
    return EM_TRUE;  // no scrolling, no zoom, no mouse events made up from the touch
}

int BrowserRunner::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& runner = *static_cast<BrowserRunner*>(self);
    auto* input = runner._world->GetService<TouchInput>();
    if (input == nullptr || runner._paused) {
        return EM_FALSE;
    }
    const glm::vec2 position = runner.ToPixels(event->targetX, event->targetY);
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (event->button == 0) {
                input->MouseDown(position);
            }
            return EM_TRUE;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (event->button == 0) {
                input->MouseUp(position);
            }
            return EM_FALSE;  // the window's other listeners still see it
        default:
            input->MouseMove(position);
            return EM_FALSE;
    }
}

int BrowserRunner::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    static_cast<BrowserRunner*>(self)->SetPaused(event->hidden != 0);
    return EM_FALSE;
}

// Touches are cancelled on both edges, since events are ignored while paused and a finger lifted
// meanwhile would otherwise stay down. The finger map is emptied with them.
void BrowserRunner::SetPaused(bool paused) {
    if (paused == _paused) {
        return;
    }
    _paused = paused;
    log::Info(paused ? "The page is hidden: paused" : "The page is visible again: running");
    if (auto* input = _world->GetService<TouchInput>()) {
        input->CancelAll();
    }
    _fingers.clear();
    if (auto* audio = _world->GetService<AudioSystem>()) {
        audio->SetPaused(paused);
    }
    if (!paused) {
        _lastFrameMs = emscripten_get_now();  // the hidden time is not part of any frame
    }
}

bool BrowserRunner::RunFrame() {
    if (_context == 0) {
        return false;
    }
    if (_paused) {
        // True keeps the page's loop alive while hidden; the skipped frame is not counted.
        return true;
    }
    // Comes before the hook and the world step, so both see the current Screen size.
    _drawable = FitCanvas();
    const double now = emscripten_get_now();
    const auto delta = static_cast<float>((now - _lastFrameMs) / 1000.0);
    _lastFrameMs = now;
    if (_hook) {
        _hook(*_world);
    }
    _world->Frame(delta);
    _renderer->Render(*_world, _drawable, _ui ? _ui(*_world) : nullptr);
    ++_framesRun;
    if (_framesRun == 1) {
        // The page hides its loading screen and the tests take their time to the first frame here.
        EM_ASM({
            if (Module.onFirstFrame)
                Module.onFirstFrame();
        });
    }
    // With frames = 3 the third call returns false, after drawing; 0 or less never ends the run
    // here.
    return _options.frames <= 0 || _framesRun < _options.frames;
}

}  // namespace engine

// C linkage keeps the plain name that ccall looks up, and KEEPALIVE stops the linker from removing
// a function no C++ code calls. The static string keeps the returned pointer valid after the
// return.
extern "C" EMSCRIPTEN_KEEPALIVE const char* engine_tagged_position(const engine::BrowserRunner* runner,
                                                                   const char* tag) {
    static std::string answer;  // ccall copies it before the next call
    answer = runner->TaggedPosition(tag);
    return answer.c_str();
}

#endif  // __EMSCRIPTEN__

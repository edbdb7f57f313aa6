#include "engine/app/App.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include "engine/app/BrowserRunner.h"
#endif

#include "engine/app/HeadlessRunner.h"
#include "engine/app/Overlay.h"
#include "engine/app/WindowedRunner.h"

namespace engine {

App::App(AppOptions options) : _options(std::move(options)) {
    if (_options.headless) {
        _runner = std::make_unique<HeadlessRunner>(_options);
    } else {
#if defined(__EMSCRIPTEN__)
        _runner = std::make_unique<BrowserRunner>(_options);
#else
        _runner = std::make_unique<WindowedRunner>(_options);
#endif
    }
}

App::~App() {
    Shutdown();
}

bool App::Init(World& world) {
    return _runner->Init(world);
}
bool App::RunFrame() {
    return _runner->RunFrame();
}
void App::Shutdown() {
    _runner->Shutdown();
}

void App::SetFrameHook(Runner::FrameHook hook) {
    _runner->SetFrameHook(std::move(hook));
}
void App::SetOverlay(std::unique_ptr<Overlay> overlay) {
    _runner->SetOverlay(std::move(overlay));
}
void App::SetUiProvider(Runner::UiProvider provider) {
    _runner->SetUiProvider(std::move(provider));
}

void App::SetOverlayProvider(Runner::UiProvider provider) {
    _runner->SetOverlayProvider(std::move(provider));
}

int App::Run(std::unique_ptr<App> app) {
#if defined(__EMSCRIPTEN__)
    if (!app->_options.headless) {
        // The page's animation frames call RunFrame from now on, and the page owns the App. With
        // simulate_infinite_loop this call does not return: the caller's stack is given up, so
        // nothing the frames use may live on it (hence the unique_ptr).
        emscripten_set_main_loop_arg(
            [](void* self) {
                auto* running = static_cast<App*>(self);
                if (!running->RunFrame()) {
                    emscripten_cancel_main_loop();
                    delete running;  // shuts down
                }
            },
            app.release(), 0, true);
        return 0;
    }
#endif
    while (app->RunFrame()) {
    }
    app->Shutdown();
    return app->Succeeded() ? 0 : 1;
}

int RunApp(const AppOptions& options, World& world, Runner::FrameHook perFrameHook) {
    auto app = std::make_unique<App>(options);
    app->SetFrameHook(std::move(perFrameHook));
    if (!app->Init(world)) {
        return 1;
    }
    return App::Run(std::move(app));
}

}  // namespace engine

#include "engine/app/App.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/app/WindowedRunner.h"

namespace engine {

App::App(AppOptions options) : _options(std::move(options)) {
    if (_options.headless) {
        _runner = std::make_unique<HeadlessRunner>(_options);
    } else {
        _runner = std::make_unique<WindowedRunner>(_options);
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
void App::SetUiProvider(Runner::UiProvider provider) {
    _runner->SetUiProvider(std::move(provider));
}

int RunApp(const AppOptions& options, World& world, Runner::FrameHook perFrameHook) {
    App app(options);
    app.SetFrameHook(std::move(perFrameHook));
    if (!app.Init(world)) {
        return 1;
    }
    while (app.RunFrame()) {
    }
    app.Shutdown();
    return app.Succeeded() ? 0 : 1;
}

}  // namespace engine

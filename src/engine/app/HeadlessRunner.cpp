/*
 * Steps a world by a fixed delta with silent audio; Init must come before RunFrame, which uses the
 * stored world unchecked.
 */
#include "engine/app/HeadlessRunner.h"

#include "engine/app/FrameServices.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

bool HeadlessRunner::Init(World& world) {
    _world = &world;
    AddFrameServices(world, _options, true);
    if (!_options.screenshotPath.empty()) {
        log::Warning("Headless run: no screenshot is written (it needs a window)");
    }
    return true;
}

bool HeadlessRunner::RunFrame() {
    if (_options.frames > 0 && _framesRun >= _options.frames) {
        return false;
    }
    _world->frameStats().BeginFrame();
    if (_hook) {
        _hook(*_world);
    }
    _world->Frame(_options.fixedDelta);
    _world->frameStats().EndFrame(0.0, false);
    ++_framesRun;
    // With frames = 3 the third call runs its frame and returns false. Zero or less sets no limit.
    return _options.frames <= 0 || _framesRun < _options.frames;
}

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/app/AppOptions.h"
#include "engine/app/Runner.h"

namespace engine {

// Runs the world without a window: every frame lasts options.fixedDelta on
// a virtual clock, so the same seed and the same scripted touches give the
// same run. Audio is always silent; screenshots are not possible.
class HeadlessRunner : public Runner {
  public:
    explicit HeadlessRunner(AppOptions options) : _options(std::move(options)) {}

    bool Init(World& world) override;
    bool RunFrame() override;
    void Shutdown() override {}

    std::int64_t framesRun() const { return _framesRun; }

  private:
    AppOptions _options;
    World* _world = nullptr;
    std::int64_t _framesRun = 0;
};

}  // namespace engine

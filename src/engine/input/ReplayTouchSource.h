#pragma once

#include <cstddef>
#include <vector>

#include "engine/input/InputRecording.h"
#include "engine/input/TouchSource.h"

namespace engine {

// Plays a recording's touches back: at the start of each frame it feeds TouchInput the events
// recorded before that frame, in their order. Add it with input.AddSource<ReplayTouchSource>(...).
class ReplayTouchSource : public TouchSource {
  public:
    explicit ReplayTouchSource(std::vector<InputRecording::Touch> touches) : _touches(std::move(touches)) {}

    void Pump(TouchInput& input, const Time& time) override;
    bool Finished() const { return _next >= _touches.size(); }

  private:
    std::vector<InputRecording::Touch> _touches;
    std::size_t _next = 0;
};

}  // namespace engine

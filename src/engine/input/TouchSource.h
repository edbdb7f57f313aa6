#pragma once

namespace engine {

class TouchInput;
struct Time;

// Something that produces pointer events without a platform event queue
// (scripted runs, replays). TouchInput asks each source for its events at
// the start of every frame, before it builds the frame's touch list.
class TouchSource {
  public:
    virtual ~TouchSource() = default;
    virtual void Pump(TouchInput& input, const Time& time) = 0;
};

}  // namespace engine

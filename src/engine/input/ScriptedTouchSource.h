#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/TouchSource.h"

namespace engine {

// Touches from a script instead of a screen: headless runs, tests and the
// play-testing bot queue presses, drags and releases, each due at a frame
// number (World's time().frameCount, the first frame is 1) or at a time in
// seconds (time().realtimeSinceStartup, virtual in headless runs). Due events
// reach TouchInput at the start of their frame, in the order they were queued
// among events due together. Add it with input.AddSource<ScriptedTouchSource>().
class ScriptedTouchSource : public TouchSource {
  public:
    struct When {
        static When Frame(std::int64_t frame) { return {frame, -1.0}; }
        static When Seconds(double seconds) { return {-1, seconds}; }
        std::int64_t frame = -1;
        double seconds = -1.0;
    };

    void Press(int id, glm::vec2 position, When when);
    void MoveTo(int id, glm::vec2 position, When when);
    void Release(int id, glm::vec2 position, When when);
    // Press at the frame, release `frames` frames later at the same place.
    void Tap(int id, glm::vec2 position, std::int64_t frame, std::int64_t frames = 1);
    // Press at `from` on startFrame, move in equal steps to `to` over `frames`
    // frames, release there one frame after the last move.
    void Drag(int id, glm::vec2 from, glm::vec2 to, std::int64_t startFrame, std::int64_t frames);

    bool Finished() const { return _events.empty(); }
    void Clear() { _events.clear(); }

    void Pump(TouchInput& input, const Time& time) override;

  private:
    enum class Kind { Press, Move, Release };
    struct Scripted {
        Kind kind;
        int id;
        glm::vec2 position;
        When when;
    };

    void Queue(Kind kind, int id, glm::vec2 position, When when);

    std::vector<Scripted> _events;  // queue order
};

}  // namespace engine

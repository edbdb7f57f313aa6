/*
 * Turns scripted presses, moves and releases into one queue of timed events, from which Pump hands
 * the due ones to TouchInput and then drops them. Tap and Drag queue their whole gesture up front,
 * so no gesture state is kept between frames.
 */
#include "engine/input/ScriptedTouchSource.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/TouchInput.h"

namespace engine {

void ScriptedTouchSource::Queue(Kind kind, int id, glm::vec2 position, When when) {
    _events.push_back({kind, id, position, when});
}

void ScriptedTouchSource::Press(int id, glm::vec2 position, When when) {
    Queue(Kind::Press, id, position, when);
}
void ScriptedTouchSource::MoveTo(int id, glm::vec2 position, When when) {
    Queue(Kind::Move, id, position, when);
}
void ScriptedTouchSource::Release(int id, glm::vec2 position, When when) {
    Queue(Kind::Release, id, position, when);
}

void ScriptedTouchSource::Tap(int id, glm::vec2 position, std::int64_t frame, std::int64_t frames) {
    Press(id, position, When::Frame(frame));
    // A tap at frame 10 with frames 0 is raised to one frame and releases at 11.
    Release(id, position, When::Frame(frame + std::max<std::int64_t>(frames, 1)));
}

void ScriptedTouchSource::Drag(int id, glm::vec2 from, glm::vec2 to, std::int64_t startFrame,
                               std::int64_t frames) {
    frames = std::max<std::int64_t>(frames, 1);
    Press(id, from, When::Frame(startFrame));
    for (std::int64_t i = 1; i <= frames; ++i) {
        // Dragging x from 0 to 100 over 4 frames moves to 25, 50, 75 and 100.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        MoveTo(id, from + (to - from) * t, When::Frame(startFrame + i));
    }
    Release(id, to, When::Frame(startFrame + frames + 1));
}

void ScriptedTouchSource::Pump(TouchInput& input, const Time& time) {
    auto due = [&time](const When& w) {
        // Seconds count only when the frame is negative, as When::Seconds sets it.
        return w.frame >= 0 ? w.frame <= time.frameCount : w.seconds <= time.realtimeSinceStartup;
    };
    for (const Scripted& e : _events) {
        if (!due(e.when)) {
            continue;
        }
        switch (e.kind) {
            case Kind::Press:
                input.PointerDown(e.id, e.position);
                break;
            case Kind::Move:
                input.PointerMove(e.id, e.position);
                break;
            case Kind::Release:
                input.PointerUp(e.id, e.position);
                break;
        }
    }
    // Erasing waits until the loop ends, since removing events inside it would invalidate its
    // iterators.
    std::erase_if(_events, [&](const Scripted& e) { return due(e.when); });
}

}  // namespace engine

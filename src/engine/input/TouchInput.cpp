#include "engine/input/TouchInput.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

void TouchInput::PointerDown(int id, glm::vec2 position) {
    _pending.push_back({RawKind::Down, id, position});
}
void TouchInput::PointerMove(int id, glm::vec2 position) {
    _pending.push_back({RawKind::Move, id, position});
}
void TouchInput::PointerUp(int id, glm::vec2 position) {
    _pending.push_back({RawKind::Up, id, position});
}

void TouchInput::MouseMove(glm::vec2 position) {
    _mousePosition = position;
    PointerMove(kMouseId, position);
}

void TouchInput::CancelAll() {
    for (const Held& h : _held) {
        PointerUp(h.id, h.position);
    }
}

const Touch* TouchInput::FindTouch(int id) const {
    auto it = std::find_if(_touches.begin(), _touches.end(), [id](const Touch& t) { return t.id == id; });
    return it == _touches.end() ? nullptr : &*it;
}

void TouchInput::Consume(int id) {
    std::erase_if(_touches, [id](const Touch& t) { return t.id == id; });
}

TouchInput::Held* TouchInput::FindHeld(int id) {
    auto it = std::find_if(_held.begin(), _held.end(), [id](const Held& h) { return h.id == id; });
    return it == _held.end() ? nullptr : &*it;
}

void TouchInput::Apply(const RawEvent& e) {
    Held* held = FindHeld(e.id);
    switch (e.kind) {
        case RawKind::Down:
            if (held == nullptr) {
                _held.push_back({e.id, e.position, e.position, e.position, true, false, false});
            }
            break;
        case RawKind::Move:
            // Moves of a pointer that is not down (a hovering mouse) are not touches.
            if (held != nullptr && !held->released) {
                held->position = e.position;
            }
            break;
        case RawKind::Up:
            if (held != nullptr && !held->released) {
                held->position = e.position;
                held->released = true;
            }
            break;
    }
}

void TouchInput::BeginFrame(World& world, float unscaledDelta) {
    (void)unscaledDelta;
    for (auto& source : _sources) {
        source->Pump(*this, world.time());
    }
    // Touches that ended last frame are gone now (whether or not someone consumed them).
    std::erase_if(_held, [](const Held& h) { return h.ended; });

    // A release that arrives in the same batch as its press is held back one
    // frame, so that every touch is seen as Began before it is seen as Ended.
    std::vector<RawEvent>& deferred = _deferred;  // kept with its storage, like _pending
    deferred.clear();
    for (const RawEvent& e : _pending) {
        Held* held = FindHeld(e.id);
        const bool beganThisBatch = held != nullptr && held->began;
        // A finger put down again with the same id before its last touch was
        // seen ending starts a new touch next frame instead of being lost.
        const bool reusesEndingId = e.kind == RawKind::Down && held != nullptr && held->released;
        if ((e.kind == RawKind::Up && beganThisBatch) || reusesEndingId) {
            deferred.push_back(e);
        } else if (!deferred.empty() && std::any_of(deferred.begin(), deferred.end(),
                                                    [&](const RawEvent& d) { return d.id == e.id; })) {
            deferred.push_back(e);
        } else {
            Apply(e);
        }
    }
    _pending.swap(deferred);

    _touches.clear();
    for (Held& h : _held) {
        Touch t;
        t.id = h.id;
        t.position = h.position;
        t.startPosition = h.startPosition;
        t.deltaPosition = h.began ? glm::vec2(0.0f) : h.position - h.lastFramePosition;
        if (h.began) {
            t.phase = TouchPhase::Began;
        } else if (h.released) {
            t.phase = TouchPhase::Ended;
            h.ended = true;
        } else if (t.deltaPosition != glm::vec2(0.0f)) {
            t.phase = TouchPhase::Moved;
        } else {
            t.phase = TouchPhase::Stationary;
        }
        h.began = false;
        h.lastFramePosition = h.position;
        _touches.push_back(t);
    }
}

}  // namespace engine

#include "engine/input/TouchInput.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Far beyond any screen, yet small enough that differences of two positions stay finite.
constexpr float kMaxPixel = 1.0e6f;

bool IsFinite(glm::vec2 position) {
    return std::isfinite(position.x) && std::isfinite(position.y);
}

glm::vec2 Bounded(glm::vec2 position) {
    return glm::clamp(position, glm::vec2(-kMaxPixel), glm::vec2(kMaxPixel));
}

}  // namespace

// Positions come from the platform, which we do not control: a NaN or an infinity would travel
// through the stick into physics and navigation, so it stops here. A press or move without a
// position is dropped; a release still ends its touch, where the touch last was.
bool TouchInput::Admit(int id, glm::vec2& position, bool isRelease) {
    if (IsFinite(position)) {
        position = Bounded(position);
        return true;
    }
    if (!_warnedNonFinite) {
        _warnedNonFinite = true;
        log::Warning("[TouchInput] ignoring a touch position that is not a number (touch " +
                     std::to_string(id) + "); further ones are ignored silently");
    }
    if (!isRelease) {
        return false;
    }
    const Held* held = FindHeld(id);
    position = held != nullptr ? held->position : glm::vec2(0.0f);
    return true;
}

void TouchInput::PointerDown(int id, glm::vec2 position) {
    if (Admit(id, position, false)) {
        _pending.push_back({RawKind::Down, id, position});
    }
}
void TouchInput::PointerMove(int id, glm::vec2 position) {
    if (Admit(id, position, false)) {
        _pending.push_back({RawKind::Move, id, position});
    }
}
void TouchInput::PointerUp(int id, glm::vec2 position) {
    if (Admit(id, position, true)) {
        _pending.push_back({RawKind::Up, id, position});
    }
}

void TouchInput::MouseMove(glm::vec2 position) {
    if (!IsFinite(position)) {
        return;
    }
    _mousePosition = Bounded(position);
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
    for (auto& source : _sources) {
        source->Pump(*this, world.time());
    }
    if (_observer) {
        const std::vector<RawEvent> arrived(_pending.begin() + static_cast<std::ptrdiff_t>(_heldBackEvents),
                                            _pending.end());
        _observer(world.time().frameCount, unscaledDelta, arrived);
    }
    // Touches that ended last frame are gone now (whether or not someone consumed them).
    std::erase_if(_held, [](const Held& h) { return h.ended; });

    // A release that arrives in the same batch as its press is held back one
    // frame, so that every touch is seen as Began before it is seen as Ended.
    std::vector<RawEvent> deferred;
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
    _pending = std::move(deferred);
    _heldBackEvents = _pending.size();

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

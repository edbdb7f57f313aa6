/*
 * Feeds recorded pointer events back into TouchInput through an index that only moves forward, so
 * each one is delivered once and the list must be in ascending frame order.
 */
#include "engine/input/ReplayTouchSource.h"

#include "engine/core/Time.h"
#include "engine/input/TouchInput.h"

namespace engine {

void ReplayTouchSource::Pump(TouchInput& input, const Time& time) {
    // With <=, an event for frame 3 still goes out if pumping first happens at frame 5.
    while (_next < _touches.size() && _touches[_next].frame <= time.frameCount) {
        const TouchInput::RawEvent& event = _touches[_next].event;
        switch (event.kind) {
            case TouchInput::RawKind::Down:
                input.PointerDown(event.id, event.position);
                break;
            case TouchInput::RawKind::Move:
                input.PointerMove(event.id, event.position);
                break;
            case TouchInput::RawKind::Up:
                input.PointerUp(event.id, event.position);
                break;
        }
        ++_next;
    }
}

}  // namespace engine

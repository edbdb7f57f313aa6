/*
 * Both methods use flags shared with the engine; a default-built handle has none.
 */
#include "engine/ecs/DelayedCallHandle.h"

namespace engine::ecs {

void DelayedCallHandle::Cancel() {
    if (_state != nullptr) {
        _state->cancelled = true;
    }
}

bool DelayedCallHandle::IsPending() const {
    return _state != nullptr && !_state->cancelled && !_state->done;
}

}  // namespace engine::ecs

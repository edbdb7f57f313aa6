/*
 * Turns the animation's end message into a fresh wait on the referenced Spikes, replacing any
 * pending one; the message counts as handled either way.
 */
#include "game/gameplay/level_objects/SpikesAnimController.h"

#include "game/gameplay/level_objects/Spikes.h"

namespace duskveil {

void SpikesAnimController::OnAnimEnded() {
    if (duskveil::Spikes* spikes = Spikes.Get()) {
        spikes->SpikesDelayPlay();
    }
}

bool SpikesAnimController::OnMessage(std::string_view name) {
    if (name == kAnimEndedEvent) {
        OnAnimEnded();
        return true;
    }
    return false;
}

}  // namespace duskveil

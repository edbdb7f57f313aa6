/*
 * Switches the kill volume from two named messages. Waking and disabling use the same switch, so
 * the volume starts off and a disable mid-stroke does not leave it on.
 */
#include "game/gameplay/level_objects/SpikeBlades.h"

#include "engine/physics/Collider.h"

namespace duskveil {

void SpikeBlades::Awake() {
    SetUp(false);
}

void SpikeBlades::OnDisable() {
    SetUp(false);
}

bool SpikeBlades::OnMessage(std::string_view name) {
    if (name == kUpEvent) {
        SetUp(true);
        return true;
    }
    if (name == kDownEvent) {
        SetUp(false);
        return true;
    }
    return false;
}

void SpikeBlades::SetUp(bool up) {
    _up = up;
    if (engine::Collider* volume = Volume.Get()) {
        volume->SetEnabled(up);
    }
}

}  // namespace duskveil

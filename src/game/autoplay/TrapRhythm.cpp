/*
 * Times each spike plate's pauses and uses them to flag strokes ahead. Watch needs the snapshot
 * before MarkComingStrokes changes it, or predicted strokes would be recorded as real ones.
 */
#include "game/autoplay/TrapRhythm.h"

#include <algorithm>

namespace duskveil {

void TrapRhythm::Watch(const SeenObjects& seen, float now) {
    for (const SeenHazard& hazard : seen.hazards) {
        if (hazard.kind != SeenHazard::Kind::Spikes) {
            continue;
        }
        Plate& plate = _plates[hazard.identity];
        if (hazard.active && !plate.up && plate.downSince >= 0.0f) {
            plate.pause = std::max(plate.pause, now - plate.downSince);
        }
        if (!hazard.active && plate.up) {
            plate.downSince = now;
        }
        plate.up = hazard.active;
    }
}

void TrapRhythm::MarkComingStrokes(SeenObjects& seen, float now, float window) const {
    for (SeenHazard& hazard : seen.hazards) {
        if (hazard.kind != SeenHazard::Kind::Spikes || hazard.active) {
            continue;
        }
        const auto it = _plates.find(hazard.identity);
        if (it == _plates.end() || it->second.pause < 0.0f || it->second.downSince < 0.0f) {
            hazard.active = true;  // its rhythm is not known yet
            continue;
        }
        // Blades down since 10 with a pause of 2 and a window of 0.5 count as active from 11.5,
        // and stay so until Watch sees them go down again.
        const float due = it->second.downSince + it->second.pause;
        hazard.active = now + window >= due;
    }
}

}  // namespace duskveil

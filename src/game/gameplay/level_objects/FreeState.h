#pragma once

#include "game/gameplay/level_objects/IHostageState.h"

namespace duskveil {

// Just freed: the hostage cheers for freeDuration seconds of game time (a pause of scaled time
// pauses it), then follows.
class FreeState : public IHostageState {
  public:
    IHostageState* DoState(HostageController& hostage) override;
    std::string_view Name() const override { return "FreeState"; }

    float freeDuration = 2.0f;
    // Game time at which the cheering ends; 0 until the first free frame.
    float timeToFree = 0.0f;
};

}  // namespace duskveil

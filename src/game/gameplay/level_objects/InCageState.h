#pragma once

#include "game/gameplay/level_objects/IHostageState.h"

namespace duskveil {

// Locked in: nothing to do until the hostage is freed.
class InCageState : public IHostageState {
  public:
    IHostageState* DoState(HostageController& hostage) override;
    std::string_view Name() const override { return "InCageState"; }

    // Freed, and not yet following: the test of the way out of this state.
    static bool HostageIsFree(const HostageController& hostage);
};

}  // namespace duskveil

/*
 * Polls the hostage's flags and hands over to its free state once isFree is set while isFollowing
 * is not.
 */
#include "game/gameplay/level_objects/InCageState.h"

#include "game/gameplay/level_objects/HostageController.h"

namespace duskveil {

bool InCageState::HostageIsFree(const HostageController& hostage) {
    return hostage.isFree && !hostage.isFollowing;
}

IHostageState* InCageState::DoState(HostageController& hostage) {
    // The cast gives both branches one type, as FreeState and InCageState pointers do not convert
    // to each other.
    return HostageIsFree(hostage) ? static_cast<IHostageState*>(hostage.freeState.get()) : this;
}

}  // namespace duskveil

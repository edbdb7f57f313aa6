/*
 * Times the cheering against the world's clock and moves the hostage on to its following state
 * once the time is up.
 */
#include "game/gameplay/level_objects/FreeState.h"

#include "engine/core/World.h"
#include "game/gameplay/level_objects/HostageController.h"

namespace duskveil {

IHostageState* FreeState::DoState(HostageController& hostage) {
    hostage.SetFlag(HostageController::kFree, true);
    const float now = static_cast<float>(hostage.world().time().time);
    // Zero means the timer has not started. First run at 10 s with a freeDuration of 2, it ends at
    // 12, and the first frame past 12 sets isFollowing and changes state at once.
    if (timeToFree == 0.0f) {
        timeToFree = now + freeDuration;
    } else if (now > timeToFree) {
        hostage.isFollowing = true;
    }
    if (hostage.isFree && hostage.isFollowing) {
        return hostage.followingState.get();
    }
    return this;
}

}  // namespace duskveil

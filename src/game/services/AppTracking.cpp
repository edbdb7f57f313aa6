/*
 * Records that initialisation ran and whether a permission request was wanted, and logs it when
 * debugLog is on; a repeated call overwrites the earlier answer.
 */
#include "game/services/AppTracking.h"

#include <string>

#include "engine/core/Log.h"

namespace duskveil {

void AppTracking::Initialize(bool aThrowRequest) {
    _isInitialized = true;
    _permissionRequested = aThrowRequest;
    if (debugLog) {
        engine::log::Info(std::string("[AppTracking] Initialized; permission request ") +
                          (aThrowRequest ? "wanted (none on this platform)" : "not wanted"));
    }
}

}  // namespace duskveil

#pragma once

#include "engine/core/Component.h"

namespace duskveil {

// The tracking-permission step the bootstrap runs once remote values have arrived. Desktop builds
// have no permission dialog, so initialising only records that it happened.
class AppTracking : public engine::Component {
  public:
    explicit AppTracking(bool debugLogging = false) : debugLog(debugLogging) {}

    bool debugLog = false;

    bool IsInitialized() const { return _isInitialized; }
    // What the initialisation was asked for: whether the user would be asked for permission.
    bool PermissionRequested() const { return _permissionRequested; }
    // `aThrowRequest`: whether the user would be asked for permission.
    void Initialize(bool aThrowRequest);

  protected:
    bool WantsUpdates() const override { return false; }

  private:
    bool _isInitialized = false;
    bool _permissionRequested = false;
};

}  // namespace duskveil

#pragma once

#include <string_view>

namespace duskveil {

class HostageController;

// One state of a hostage's little state machine. Each hostage owns one instance of every state,
// since states keep data of their own (a timer, a spot to walk to).
class IHostageState {
  public:
    virtual ~IHostageState() = default;
    // One frame of the state for that hostage; returns the state for the next frame.
    virtual IHostageState* DoState(HostageController& hostage) = 0;
    virtual std::string_view Name() const = 0;
};

}  // namespace duskveil

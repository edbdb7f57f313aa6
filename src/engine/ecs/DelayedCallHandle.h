#pragma once

#include <memory>

namespace engine::ecs {

// Handle of a call requested through Engine::DelayedCall. Cancelling is safe
// at any time: before it ran, after it ran, or from inside the callback.
class DelayedCallHandle {
  public:
    DelayedCallHandle() = default;

    void Cancel();
    // True until the call has run or was cancelled.
    bool IsPending() const;

  private:
    friend class Engine;
    struct State {
        bool cancelled = false;
        bool done = false;
    };
    explicit DelayedCallHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

}  // namespace engine::ecs

/*
 * Works through a queue of step functions, one call per Pump. Every append wraps its argument as a
 * Step that reports whether it has finished; Pump records that in _currentDone and takes the step
 * off the queue at the next call.
 */
#include "engine/ecs/TaskSequence.h"

#include <memory>
#include <utility>

#include "engine/ecs/TimeTolerance.h"

namespace engine::ecs {

TaskSequence& TaskSequence::AppendRepeating(std::function<bool()> step) {
    return Append([step = std::move(step)](float) { return step(); });
}

TaskSequence& TaskSequence::AppendInstant(std::function<void()> step) {
    return Append([step = std::move(step)](float) {
        step();
        return true;
    });
}

TaskSequence& TaskSequence::AppendDelay(float seconds) {
    // The sum lives in the step itself and starts with its first pump: 0.5 seconds at 0.2 per pump
    // finishes on the third.
    return Append([seconds, elapsed = 0.0](float deltaTime) mutable {
        elapsed += deltaTime;
        return WaitReached(elapsed, seconds);
    });
}

TaskSequence& TaskSequence::OnComplete(std::function<void()> callback) {
    _onComplete.Set(std::move(callback));
    return *this;
}

TaskSequence& TaskSequence::Append(Step step) {
    _steps.push_back(std::make_shared<Step>(std::move(step)));
    _running = true;
    return *this;
}

void TaskSequence::Pump(float deltaTime) {
    if (!_running) {
        return;
    }
    if (_currentDone) {
        _steps.pop_front();
        _currentDone = false;
    }
    if (_steps.empty()) {
        // Cleared before the callback, so that an append made there can start the sequence again.
        _running = false;
        _onComplete.Run();
        return;
    }
    // The step may append to or kill this sequence while it runs.
    std::shared_ptr<Step> step = _steps.front();
    const bool finished = (*step)(deltaTime);
    // If the step killed the sequence and appended anew, the front is another step, which must not
    // be marked done before it has run.
    if (finished && !_steps.empty() && _steps.front() == step) {
        _currentDone = true;
    }
}

void TaskSequence::Kill() {
    _steps.clear();
    _onComplete.Clear();
    _running = false;
    _currentDone = false;
}

}  // namespace engine::ecs

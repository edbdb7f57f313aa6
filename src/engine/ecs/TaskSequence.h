#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/core/Event.h"

namespace engine::ecs {

// A queue of steps that its owner pumps once per frame.
//
// Each Pump runs the current step once. A step that finishes hands over at
// the following pump: the next step starts then, not in the same pump. When a
// pump finds no step left, the sequence stops and runs its completion
// callback. So [instant A, instant B] runs A at pump 1, B at pump 2 and
// completes at pump 3.
//
// The sequence starts with the first append (and again with an append after
// it stopped); a pump of a stopped sequence does nothing.
class TaskSequence {
  public:
    // Runs once per pump until it returns true.
    TaskSequence& AppendRepeating(std::function<bool()> step);
    // Runs once.
    TaskSequence& AppendInstant(std::function<void()> step);
    // Waits until the durations given to the pumps it runs in add up to seconds.
    TaskSequence& AppendDelay(float seconds);
    // One-shot: run once when the sequence completes, then cleared. A second
    // call replaces the first.
    TaskSequence& OnComplete(std::function<void()> callback);

    void Pump(float deltaTime);
    // Drops every step and the completion callback; the sequence stops
    // without completing.
    void Kill();

    bool IsRunning() const { return _running; }
    std::size_t StepCount() const { return _steps.size(); }

  private:
    // A step returns true when it has finished.
    using Step = std::function<bool(float deltaTime)>;

    TaskSequence& Append(Step step);

    // Shared so a step stays alive while it runs, even if it kills the sequence.
    std::deque<std::shared_ptr<Step>> _steps;
    Callback<> _onComplete;
    bool _running = false;
    bool _currentDone = false;
};

}  // namespace engine::ecs

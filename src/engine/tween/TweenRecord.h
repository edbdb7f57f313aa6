#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

// One running tween, shared by the TweenManager (which drives it) and the
// handles given out for it (which only look at it or stop it). The value it
// animates is reached only through the two closures.
struct TweenRecord {
    enum class Phase { Waiting, Running, Completed, Killed };

    Phase phase = Phase::Waiting;
    float delay = 0.0f;
    float duration = 0.0f;
    double elapsed = 0.0;  // since it was created, delay included
    Ease ease = kDefaultEase;
    bool unscaledTime = false;
    bool hasTarget = false;
    std::weak_ptr<char> target;                          // the target object's lifeline
    const Object* targetId = nullptr;                    // identity only, never dereferenced
    std::function<void()> begin;                         // reads the start value, once the delay is over
    std::function<void(float eased, bool atEnd)> apply;  // atEnd writes the end value exactly
    Callback<> onComplete;

    bool IsLive() const { return phase == Phase::Waiting || phase == Phase::Running; }
    bool TargetGone() const { return hasTarget && target.expired(); }

    // Advances by dt; false once it has finished.
    bool Step(double dt);
    // Writes the end value and runs the completion callback.
    void Complete();
    // Stops where it is: no further write, no callback.
    void Kill();

  private:
    void Begin();
    void Release();
};

}  // namespace engine

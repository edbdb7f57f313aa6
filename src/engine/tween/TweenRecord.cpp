#include "engine/tween/TweenRecord.h"

namespace engine {

void TweenRecord::Begin() {
    phase = Phase::Running;
    if (begin) {
        begin();
    }
}

// Drops the closures so that whatever they captured is let go as soon as the
// tween is over, even while handles to it live on.
void TweenRecord::Release() {
    begin = nullptr;
    apply = nullptr;
}

bool TweenRecord::Step(double dt) {
    if (!IsLive()) {
        return false;
    }
    if (TargetGone()) {
        Kill();
        return false;
    }
    elapsed += dt;
    if (elapsed < static_cast<double>(delay)) {
        return true;
    }
    if (phase == Phase::Waiting) {
        Begin();
    }
    const double progress = duration > 0.0f ? (elapsed - delay) / static_cast<double>(duration) : 1.0;
    if (progress >= 1.0) {
        Complete();
        return false;
    }
    apply(Evaluate(ease, static_cast<float>(progress)), false);
    return true;
}

void TweenRecord::Complete() {
    if (!IsLive()) {
        return;
    }
    if (phase == Phase::Waiting) {
        Begin();
    }
    if (apply) {
        apply(1.0f, true);
    }
    phase = Phase::Completed;
    Release();
    onComplete.Run();
}

void TweenRecord::Kill() {
    if (!IsLive()) {
        return;
    }
    phase = Phase::Killed;
    Release();
    onComplete.Clear();
}

}  // namespace engine

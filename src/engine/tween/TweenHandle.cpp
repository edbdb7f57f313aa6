/*
 * Lets callers watch, configure and stop a tween through a shared record that TweenManager steps.
 * Copies of a handle point at the same record, so a setting made through one shows in the others.
 */
#include "engine/tween/TweenHandle.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

bool TweenHandle::IsActive() const {
    return _record && _record->IsLive();
}

bool TweenHandle::IsComplete() const {
    return _record && _record->phase == TweenRecord::Phase::Completed;
}

void TweenHandle::Kill(bool complete) {
    if (!_record) {
        return;
    }
    // Completing would call the setter on a destroyed object, so a tween whose target is gone is
    // killed instead, and its callback is dropped.
    if (complete && !_record->TargetGone()) {
        _record->Complete();
    } else {
        _record->Kill();
    }
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (_record) {
        _record->ease = ease;
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(std::string_view easeName) {
    if (const auto ease = ParseEase(easeName)) {
        return SetEase(*ease);
    }
    log::Warning("Tween: unknown ease \"" + std::string(easeName) + "\"");
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (_record) {
        _record->delay = seconds > 0.0f ? seconds : 0.0f;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUnscaledTime(bool unscaled) {
    if (_record) {
        _record->unscaledTime = unscaled;
    }
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const Object& target) {
    if (_record) {
        // The flag is needed because an empty weak_ptr also counts as expired: without it, a tween
        // that never had a target would look like one whose target died.
        _record->hasTarget = true;
        _record->target = target.Lifeline();
        _record->targetId = &target;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (_record && _record->IsLive()) {
        _record->onComplete.Set(std::move(callback));
    }
    return *this;
}

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/tween/Ease.h"

namespace engine {

class Object;
struct TweenRecord;

// A cheap, copyable reference to a tween. A default handle, or one whose
// tween is over, answers "not active" and ignores every call, so a view can
// keep one per animated part and kill it before starting the next.
//
// Settings chain: manager.To(...).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(cb).
class TweenHandle {
  public:
    TweenHandle() = default;

    // Waiting out its delay or running.
    bool IsActive() const;
    // Reached its end (a killed tween never completes).
    bool IsComplete() const;
    bool IsValid() const { return _record != nullptr; }

    // Stops the tween. With complete, the value jumps to the end and the
    // completion callback runs; without, the value stays where it is and the
    // callback is dropped.
    void Kill(bool complete = false);

    TweenHandle& SetEase(Ease ease);
    // An unknown name is logged and the ease is left as it was.
    TweenHandle& SetEase(std::string_view easeName);
    // Seconds before the tween starts (and reads its start value).
    TweenHandle& SetDelay(float seconds);
    // Counts real frame time, ignoring the time scale (menus over a paused game).
    TweenHandle& SetUnscaledTime(bool unscaled = true);
    // The tween stops, without touching anything, once this object is destroyed.
    TweenHandle& SetTarget(const Object& target);
    // One slot: a second callback replaces the first. Runs once, after the end value is written.
    TweenHandle& OnComplete(std::function<void()> callback);

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a._record == b._record; }

  private:
    friend class TweenManager;
    explicit TweenHandle(std::shared_ptr<TweenRecord> record) : _record(std::move(record)) {}

    std::shared_ptr<TweenRecord> _record;
};

}  // namespace engine

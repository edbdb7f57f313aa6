#pragma once

#include <string_view>

namespace duskveil {

enum class AdAnalyticsAction { Shown, FailedShow, RewardReceived };
enum class AdAnalyticsType { RewardedVideo };

// What the rewarded video reports to the analytics SDK: a timer per placement while a video
// plays, and one ad event per outcome. The analytics service implements it; without one,
// the rewarded video reports nothing.
class AdAnalytics {
  public:
    virtual ~AdAnalytics() = default;

    virtual void StartTimer(std::string_view name) = 0;
    virtual void PauseTimer(std::string_view name) = 0;
    virtual void ResumeTimer(std::string_view name) = 0;
    // Stops the timer and returns its running time in seconds; a second stop returns the
    // same figure (the rewarded video reads the duration from the second stop).
    virtual double StopTimer(std::string_view name) = 0;

    virtual void AdEvent(AdAnalyticsAction action, AdAnalyticsType type, std::string_view sdkName,
                         std::string_view placement, double durationSeconds) = 0;
};

}  // namespace duskveil

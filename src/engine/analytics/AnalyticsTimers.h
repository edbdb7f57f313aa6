#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::analytics {

// Named stopwatches for the analytics service (how long a video played), on a clock the owner
// gives (seconds). A timer can be paused and resumed (the app went to the background); stopping
// it gives its running time, and stopping it again gives the same figure.
class AnalyticsTimers {
  public:
    explicit AnalyticsTimers(std::function<double()> now) : _now(std::move(now)) {}

    void Start(std::string_view name);  // (re)starts from zero
    void Pause(std::string_view name);
    void Resume(std::string_view name);
    // Seconds run; 0 for a timer never started.
    double Stop(std::string_view name);

  private:
    struct Timer {
        double accumulated = 0.0;
        std::optional<double> runningSince;
    };

    std::function<double()> _now;
    std::map<std::string, Timer, std::less<>> _timers;
};

}  // namespace engine::analytics

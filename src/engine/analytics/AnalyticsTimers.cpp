/*
 * Keeps each stopwatch as banked seconds plus, while it runs, the moment the current stretch
 * began. Pause banks that stretch, Resume opens a new one, and Stop pauses and reads the bank.
 */
#include "engine/analytics/AnalyticsTimers.h"

namespace engine::analytics {

void AnalyticsTimers::Start(std::string_view name) {
    _timers[std::string(name)] = Timer{0.0, _now()};
}

void AnalyticsTimers::Pause(std::string_view name) {
    const auto it = _timers.find(name);
    if (it != _timers.end() && it->second.runningSince) {
        it->second.accumulated += _now() - *it->second.runningSince;
        it->second.runningSince.reset();
    }
}

void AnalyticsTimers::Resume(std::string_view name) {
    const auto it = _timers.find(name);
    if (it != _timers.end() && !it->second.runningSince) {
        it->second.runningSince = _now();
    }
}

double AnalyticsTimers::Stop(std::string_view name) {
    const auto it = _timers.find(name);
    if (it == _timers.end()) {
        return 0.0;
    }
    // Started at 10, paused at 14, resumed at 20 and stopped at 23, a timer gives 4 + 3 = 7. The
    // entry stays in the map, so a later Stop finds nothing running and returns 7 again.
    Pause(name);
    return it->second.accumulated;
}

}  // namespace engine::analytics

/*
 * Turns per-frame timings into histograms and running sums. BeginFrame clears the world and UI
 * times and notes the clock and the thread's allocation count; the times added before EndFrame are
 * then split, totalled and filed as one frame. The histograms keep growing and feed Summary, while
 * the recent sums run until TakeRecentMean empties them. Both frame calls belong on the same
 * thread, since the allocation count is per thread.
 */
#include "engine/core/FrameStats.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/AllocationCounter.h"

namespace engine {

// Values beyond the range go to the first or last bucket, while sum and max keep the exact value.
// With 0.05 ms buckets, 16.68 ms gives 333.6 and lands in bucket 333.
void FrameStats::Histogram::Add(double value) {
    const auto index = static_cast<std::size_t>(std::clamp(value / bucket, 0.0, kBuckets - 1.0));
    ++counts[index];
    ++count;
    sum += value;
    max = std::max(max, value);
}

double FrameStats::Histogram::Percentile(double p) const {
    if (count == 0) {
        return 0.0;
    }
    const auto rank = static_cast<std::uint64_t>(p * static_cast<double>(count - 1));
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        seen += counts[i];
        if (seen > rank) {
            // Counts are whole numbers, one per bucket; a time reports its bucket's top.
            return bucket >= 1.0 ? static_cast<double>(i)
                                 : std::min(max, static_cast<double>(i + 1) * bucket);
        }
    }
    return max;
}

void FrameStats::BeginFrame() {
    const Clock::time_point now = Clock::now();
    _lastInterval = _started ? std::chrono::duration<double, std::milli>(now - _frameStart).count() : 0.0;
    _frameStart = now;
    _started = true;
    _allocationsAtStart = allocation_counter::ThisThread().allocations;
    _worldMs = 0.0;
    _uiMs = 0.0;
}

void FrameStats::EndFrame(double renderMs, bool withInterval) {
    const double allocations =
        static_cast<double>(allocation_counter::ThisThread().allocations - _allocationsAtStart);
    Sample s;
    s.uiMs = _uiMs;
    // World time includes the UI's, so that is taken out to avoid counting it twice: 5 ms of world
    // with 2 ms of UI leaves 3 ms of simulation.
    s.simulationMs = std::max(0.0, _worldMs - _uiMs);
    s.renderMs = renderMs;
    s.intervalMs = withInterval ? _lastInterval : 0.0;
    s.allocations = allocations;
    _total.Add(s.simulationMs + s.uiMs + s.renderMs);
    _simulation.Add(s.simulationMs);
    _ui.Add(s.uiMs);
    _render.Add(s.renderMs);
    // The first frame has no earlier start and so an interval of 0, which would drag the
    // percentiles down.
    if (withInterval && _lastInterval > 0.0) {
        _interval.Add(_lastInterval);
    }
    _allocations.Add(allocations);
    _recentSum.simulationMs += s.simulationMs;
    _recentSum.uiMs += s.uiMs;
    _recentSum.renderMs += s.renderMs;
    _recentSum.intervalMs += s.intervalMs;
    _recentSum.allocations += s.allocations;
    ++_recentCount;
}

// Clears the sums for a new averaging period, so two callers would split the frames between them.
// Without frames the mean is all zeros.
FrameStats::Sample FrameStats::TakeRecentMean() {
    Sample mean;
    if (_recentCount > 0) {
        const double n = static_cast<double>(_recentCount);
        mean = {_recentSum.simulationMs / n, _recentSum.uiMs / n, _recentSum.renderMs / n,
                _recentSum.intervalMs / n, _recentSum.allocations / n};
    }
    _recentSum = {};
    _recentCount = 0;
    return mean;
}

std::string FrameStats::Line(std::string_view name, const Histogram& h, std::string_view unit, int decimals) {
    char text[200];
    std::snprintf(text, sizeof text, "  %-12.*s mean %8.3f  p50 %8.*f  p95 %8.*f  max %8.*f %.*s\n",
                  static_cast<int>(name.size()), name.data(), h.Mean(), decimals, h.Percentile(0.5), decimals,
                  h.Percentile(0.95), decimals, h.max, static_cast<int>(unit.size()), unit.data());
    return text;
}

std::string FrameStats::Summary(std::string_view title) const {
    char head[160];
    std::snprintf(head, sizeof head, "Frame statistics, %.*s: %llu frames\n", static_cast<int>(title.size()),
                  title.data(), static_cast<unsigned long long>(_total.count));
    std::string text = head;
    text += Line("frame", _total, "ms (work: simulation + UI + render)");
    text += Line("simulation", _simulation, "ms");
    text += Line("UI", _ui, "ms");
    text += Line("render", _render, "ms");
    if (_interval.count > 0) {
        text += Line("interval", _interval, "ms (start to start, with the wait for the frame rate)");
    }
    text += Line("allocations", _allocations,
                 allocation_counter::Available() ? "per frame (operator new)"
                                                 : "per frame (not counted in this build)",
                 0);
    return text;
}

}  // namespace engine

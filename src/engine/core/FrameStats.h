#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// What frames cost, for the development overlay and the --stats summary:
// the simulation (World::Frame without the UI), the UI's layout and input,
// drawing, the interval from one frame's start to the next (which includes
// any wait for the frame rate) and the heap allocations of the whole frame
// (see AllocationCounter). The loop that drives the world brackets each frame
// with BeginFrame and EndFrame; World::Frame and the UI system report their
// parts in between. Everything is kept in fixed histograms, so recording
// allocates nothing.
class FrameStats {
  public:
    struct Sample {
        double simulationMs = 0.0;
        double uiMs = 0.0;
        double renderMs = 0.0;
        double intervalMs = 0.0;
        double allocations = 0.0;
    };

    void BeginFrame();
    // withInterval: the loop runs in real time (a window), so the interval means something.
    void EndFrame(double renderMs, bool withInterval);

    // Called by World::Frame and the UI system.
    void AddWorldTime(double ms) { _worldMs += ms; }
    void AddUiTime(double ms) { _uiMs += ms; }

    std::uint64_t frames() const { return _total.count; }
    // The mean of the frames since the last call (an overlay redrawn a few times a second).
    Sample TakeRecentMean();
    // Several lines: count, then mean, median, 95th percentile and maximum of each part.
    std::string Summary(std::string_view title) const;
    // The 95th percentile of the intervals, in milliseconds (0 without intervals).
    double IntervalP95() const { return _interval.Percentile(0.95); }

  private:
    static constexpr int kBuckets = 4000;
    // Times in 0.05 ms buckets (up to 200 ms), allocation counts in buckets of one.
    struct Histogram {
        explicit Histogram(double width = 0.05) : bucket(width) {}
        double bucket;
        std::array<std::uint32_t, kBuckets> counts{};
        std::uint64_t count = 0;
        double sum = 0.0;
        double max = 0.0;
        void Add(double ms);
        double Percentile(double p) const;
        double Mean() const { return count == 0 ? 0.0 : sum / static_cast<double>(count); }
    };
    static std::string Line(std::string_view name, const Histogram& h, std::string_view unit,
                            int decimals = 3);

    using Clock = std::chrono::steady_clock;
    Clock::time_point _frameStart{};
    bool _started = false;
    double _lastInterval = 0.0;
    std::uint64_t _allocationsAtStart = 0;
    double _worldMs = 0.0;
    double _uiMs = 0.0;

    Histogram _total, _simulation, _ui, _render, _interval;
    Histogram _allocations{1.0};
    Sample _recentSum;
    std::uint64_t _recentCount = 0;
};

}  // namespace engine

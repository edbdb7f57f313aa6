#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Where the time from launch to the first interactive frame goes: named
// phases, each the time since the previous mark, plus the time the system
// took to start the process and load its libraries before main() (known to
// the system's clock tick, 10 ms on Linux; zero where the platform does not
// tell). The program logs Report() once, when the first frame a player can
// touch is on screen.
class StartupClock {
  public:
    StartupClock();

    // The time since the last mark (or since main began) goes to `phase`;
    // marking a phase again adds to it.
    void Mark(std::string_view phase);
    // Milliseconds since the process started.
    double ElapsedMs() const;
    // "Start-up: 183 ms to the first interactive frame (libraries 12, content 20, ...)".
    std::string Report(std::string_view milestone) const;
    const std::vector<std::pair<std::string, double>>& phases() const { return _phases; }

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _mainStart;
    Clock::time_point _last;
    double _beforeMainMs = 0.0;
    std::vector<std::pair<std::string, double>> _phases;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

namespace engine {

// The frame durations of a run without a real clock (headless runs, tests, the bot's batch
// runs): steady at a frame rate, or uneven around it as a phone that drops and bunches frames
// delivers them. Uneven durations come from a generator of their own, so the game's random
// generator sees the same draws at every frame rate.
class VirtualFrameClock {
  public:
    static constexpr float kDefaultRate = 60.0f;
    // Uneven frames last between these fractions of the steady frame (their mean is one frame),
    // and now and then one hitches for kHitchSeconds, as a phone does when something else wakes.
    static constexpr float kShortestFraction = 0.35f;
    static constexpr float kLongestFraction = 1.65f;
    static constexpr float kHitchSeconds = 0.12f;

    explicit VirtualFrameClock(float framesPerSecond = kDefaultRate, bool uneven = false,
                               std::uint64_t seed = 1);

    // The duration of the next frame, seconds.
    float Next();
    float rate() const { return _rate; }
    bool uneven() const { return _uneven; }

    // "60", "144" or "30": frames per second between 1 and 1000; "uneven" or "uneven:144" for
    // uneven frames around that rate (60 when none is given). Nullopt when malformed.
    static std::optional<VirtualFrameClock> Parse(std::string_view text, std::uint64_t seed = 1);

  private:
    float _rate;
    bool _uneven;
    std::mt19937_64 _random;
};

}  // namespace engine

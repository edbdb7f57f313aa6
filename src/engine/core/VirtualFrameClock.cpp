/*
 * Produces frame durations from a rate and a seeded generator instead of a clock, so the same text
 * and seed give the same sequence. Parse is the checked way in; the constructor takes the rate as
 * it is.
 */
#include "engine/core/VirtualFrameClock.h"

#include <charconv>

namespace engine {
namespace {

constexpr float kHitchChance = 0.01f;
constexpr int kMinRate = 1;
constexpr int kMaxRate = 1000;

}  // namespace

VirtualFrameClock::VirtualFrameClock(float framesPerSecond, bool uneven, std::uint64_t seed)
    : _rate(framesPerSecond), _uneven(uneven), _random(seed) {}

float VirtualFrameClock::Next() {
    const float steady = 1.0f / _rate;
    if (!_uneven) {
        return steady;
    }
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    if (unit(_random) < kHitchChance) {
        return kHitchSeconds;
    }
    // At 60 frames per second this gives about 0.0058 to 0.0275 seconds. A hitch above ignores the
    // rate.
    return steady * (kShortestFraction + (kLongestFraction - kShortestFraction) * unit(_random));
}

std::optional<VirtualFrameClock> VirtualFrameClock::Parse(std::string_view text, std::uint64_t seed) {
    bool uneven = false;
    constexpr std::string_view kUneven = "uneven";
    if (text.starts_with(kUneven)) {
        uneven = true;
        text.remove_prefix(kUneven.size());
        if (text.empty()) {
            return VirtualFrameClock(kDefaultRate, true, seed);
        }
        if (text.front() != ':') {
            return std::nullopt;
        }
        text.remove_prefix(1);
    }
    int rate = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), rate);
    // The number must fill the whole text: "60fps", "60.5" and "uneven:" are refused, and the
    // lower bound keeps Next from dividing by zero.
    if (ec != std::errc() || end != text.data() + text.size() || rate < kMinRate || rate > kMaxRate) {
        return std::nullopt;
    }
    return VirtualFrameClock(static_cast<float>(rate), uneven, seed);
}

}  // namespace engine

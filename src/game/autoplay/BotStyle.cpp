/*
 * Turns a seed into one repeatable set of bot habits, and mixes a run's seed with a level and a
 * play number into the seed for that play. Seed 0 leaves the defaults untouched.
 */
#include "game/autoplay/BotStyle.h"

#include <random>

namespace duskveil {
namespace {

// SplitMix64: spreads nearby seeds (1, 2, 3) over the whole range.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

BotStyle BotStyle::FromSeed(std::uint64_t seed) {
    BotStyle style;
    if (seed == 0) {
        return style;
    }
    std::mt19937_64 random(Mix(seed));
    const auto between = [&random](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    style.replanFrames = std::uniform_int_distribution<int>(2, 3)(random);
    // Drawn after replanFrames, which bounds it: a rhythm of 3 gives a phase of 0, 1 or 2.
    style.replanPhase = std::uniform_int_distribution<int>(0, style.replanFrames - 1)(random);
    style.coneMargin = between(0.65f, 0.75f);
    style.behindDistance = between(0.85f, 0.95f);
    style.rightHandFirst = between(0.0f, 1.0f) < 0.5f;
    return style;
}

// Level 2, play 1 adds 2000007, a sum level 1 would reach only at play 1000004.
std::uint64_t BotStyle::LevelSeed(std::uint64_t runSeed, int level, int play) {
    // Never 0, which is the plain player.
    return Mix(Mix(runSeed) + static_cast<std::uint64_t>(level) * 1000003ull +
               static_cast<std::uint64_t>(play)) |
           1u;
}

}  // namespace duskveil

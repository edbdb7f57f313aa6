#pragma once

#include <cstdint>

namespace duskveil {

// How one player plays a level: the habits the bot draws from the run's seed at the start of
// each play of a level. Every value stays within what keeps the hero careful, so a seed changes
// the route, the side a guard is come at from and the moments the player looks again, not
// whether the player is careful. The plain player (seed 0) is the bot's long-standing one.
struct BotStyle {
    int replanFrames = 3;         // how often the player looks again and decides
    int replanPhase = 0;          // at which frame of that rhythm the first look falls
    float coneMargin = 0.7f;      // units of floor kept between the hero and a cone's rim
    float behindDistance = 0.9f;  // how far behind a guard the hero aims
    bool rightHandFirst = false;  // tries the spots on the guard's right before his left

    static BotStyle FromSeed(std::uint64_t seed);
    // A seed of its own for each play of each level, so a level plays the same alone as in a
    // run, and a level played again from the fail screen is played another way.
    static std::uint64_t LevelSeed(std::uint64_t runSeed, int level, int play);
};

}  // namespace duskveil

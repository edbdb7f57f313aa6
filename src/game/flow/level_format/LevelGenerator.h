#pragma once

#include <cstdint>
#include <string>

#include "game/flow/level_format/TiledMapWriter.h"

namespace duskveil {

// What a random level is made of.
struct LevelGeneratorOptions {
    // The map in units, its outer walls included; at least 10 x 12.
    int width = 18;
    int height = 22;
    int guards = 4;
    std::uint64_t seed = 1;
};

// Makes random levels in the documented map format: a walled room, split into two or three
// areas by partitions with doorways or left open, crates and desks, the hero at the near side,
// guards of every kind (sentries, walkers, patrols, clerks at their desks, armed ones of each
// weapon, some with a second cone) and now and then a laser, spikes, a pit, a chest and a cage
// with its key. The same options give the same map. It tries to make levels the check accepts
// (clearances, reach, a spawn no cone sees), but only the check decides: callers validate.
class LevelGenerator {
  public:
    static constexpr int kMinWidth = 10;
    static constexpr int kMinHeight = 12;

    // The map, or an empty writer's map when the options are out of range (see Problem).
    static TiledMapWriter Generate(const LevelGeneratorOptions& options);
    // What is wrong with the options, empty when nothing is.
    static std::string Problem(const LevelGeneratorOptions& options);
};

}  // namespace duskveil

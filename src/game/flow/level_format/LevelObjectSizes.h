#pragma once

namespace duskveil {

// How big the level objects of a map are when they are built, in world units. The validator
// uses the same numbers to check that the hero can reach them.
struct LevelObjectSizes {
    // A chest: a solid box, opened by walking into the zone that reaches this far around it.
    static constexpr float kChestWidth = 0.8f;
    static constexpr float kChestDepth = 0.6f;
    static constexpr float kChestZone = 0.45f;
    // A cage: a solid square of bars with its hostage inside, and its zone around it.
    static constexpr float kCageSize = 1.0f;
    static constexpr float kCageZone = 0.5f;
    // A key lying on the floor is picked up from this far.
    static constexpr float kKeyReach = 0.45f;
    // The hero's body: a capsule of this radius.
    static constexpr float kHeroRadius = 0.3f;
};

}  // namespace duskveil

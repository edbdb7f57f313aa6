#pragma once

#include "game/flow/level_format/LevelErrorList.h"
#include "game/flow/level_format/LevelMap.h"

namespace duskveil {

// The checks that need the whole map: the level has what it must (floor, one hero spawn, an
// enemy), every link between objects resolves to an object of the right kind, every action
// belongs to exactly one enemy's chain (which it records in ActionSpec::enemy), and the hero,
// the enemies and the walk targets stand on the floor and clear of walls and obstacles, keys,
// chests and cages lie on the floor, every cage holds one hostage and every hostage stands in
// one cage, and the hero does not start inside a trap. A level with more cages than keys gets a
// warning.
class LevelMapValidator {
  public:
    // How far a character's centre must stay from a wall or an obstacle, world units.
    static constexpr float kClearance = 0.3f;
    // How far a hostage's point may lie from its cage's point.
    static constexpr float kHostageInCage = 0.5f;

    static void Validate(LevelMap& map, LevelErrorList& errors);
};

}  // namespace duskveil

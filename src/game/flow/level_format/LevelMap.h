#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/flow/level_format/ActionSpec.h"
#include "game/flow/level_format/AreaSpec.h"
#include "game/flow/level_format/BlockSpec.h"
#include "game/flow/level_format/CageSpec.h"
#include "game/flow/level_format/ChestSpec.h"
#include "game/flow/level_format/EnemySpec.h"
#include "game/flow/level_format/FloorSpec.h"
#include "game/flow/level_format/HostageSpec.h"
#include "game/flow/level_format/KeySpec.h"
#include "game/flow/level_format/LaserSpec.h"
#include "game/flow/level_format/ObjectId.h"
#include "game/flow/level_format/SpawnSpec.h"
#include "game/flow/level_format/SpikesSpec.h"

namespace duskveil {

// Everything one level map holds, checked and in world units (see LevelUnits). A LevelMap that
// came out of LevelMapParser is valid: every link resolves and every chain is whole, so the
// code that builds the level from it need not check again.
struct LevelMap {
    // The file it was read from, for messages.
    std::string fileName;
    // Map size in grid cells (= world units).
    int width = 0;
    int height = 0;

    std::vector<FloorSpec> floors;
    std::vector<BlockSpec> walls;
    std::vector<BlockSpec> obstacles;
    SpawnSpec heroSpawn;
    std::vector<EnemySpec> enemies;
    std::vector<ActionSpec> actions;

    std::vector<LaserSpec> lasers;
    std::vector<SpikesSpec> spikes;
    std::vector<AreaSpec> killVolumes;
    std::vector<KeySpec> keys;
    std::vector<ChestSpec> chests;
    std::vector<CageSpec> cages;
    std::vector<HostageSpec> hostages;

    const ActionSpec* FindAction(ObjectId id) const;
    const EnemySpec* FindEnemy(ObjectId id) const;
    const HostageSpec* FindHostage(ObjectId id) const;

    // The enemy's chain in play order: its first action, then the next links until a link
    // without a next one or one that loops back to an action already listed.
    std::vector<const ActionSpec*> ChainOf(const EnemySpec& enemy) const;
};

}  // namespace duskveil

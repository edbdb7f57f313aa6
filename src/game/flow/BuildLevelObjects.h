#pragma once

namespace engine {
class GameObject;
}

namespace duskveil {

struct LevelMap;
class LevelObjectIndex;

// Where the level loader hands the map's level objects to the level-object code (defined in
// gameplay/level_objects/LevelObjectFactory.cpp), in two steps around the enemies:
//
// The traps, loose keys, chests and cages with their hostages, under `levelRoot`, each
// recorded in `index` by its map id.
void BuildLevelObjects(engine::GameObject& levelRoot, const LevelMap& map, LevelObjectIndex& index);
// Once the enemies are built (and in `index`): the keys they carry, their aim icons, the health
// bars of the tougher ones and the name labels of those the map names.
void EquipEnemies(const LevelMap& map, const LevelObjectIndex& index);

}  // namespace duskveil

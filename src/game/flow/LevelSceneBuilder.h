#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/nav/NavMeshBuildInput.h"
#include "game/flow/WorldPalette.h"
#include "game/flow/WorldPalettes.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace duskveil {

class LevelsPreset;
struct LevelMap;

// Turns level maps into level scenes. A level scene has one root, "Level", carrying the
// BaseLevel with its hero spawn marker (the camera needs none: it follows the hero and looks the
// way the hero faces at the start), the floor's corners and the reach of the farthest cone (what
// the camera keeps on screen), the level's navigation mesh (LevelNavMesh), "Floor" and "Walls"
// (static box colliders on the walls and obstacles layers, with their drawings),
// "Surroundings" (the drawn mass of the building round the level's outline, no colliders),
// "Shadows" (the soft shadow round every wall and obstacle), "Traps" and
// "Pickups" (the level objects: lasers, spikes, kill volumes, loose keys, chests, cages with
// their hostages) and "Enemies" (instances of the enemy template with their chains, carried keys
// and markers). The root also carries what only changes the look: the world's light and
// background (LevelAmbience) and the walls cut open round characters behind them
// (SeeThroughWalls). Floors, walls and obstacles wear the palette of the level's world.
class LevelSceneBuilder {
  public:
    // The template every enemy is made from.
    static constexpr std::string_view kEnemyTemplate = "Enemies/Enemy";

    // Registers one scene builder per level of the list, named by its levelSceneNames entry,
    // each in the palette of its biome (a neutral one when the biome has none).
    // The map is read when the scene loads; a map that fails to read is logged (every error,
    // naming file, object and field) and leaves the scene empty, so the game refuses to start
    // on that level instead of crashing.
    static void RegisterLevels(engine::World& world, const LevelsPreset& preset,
                               const std::filesystem::path& levelListFolder,
                               const WorldPalettes& palettes = WorldPalettes());

    // Builds the level under a new root "Level" in the scene being built (or the active one).
    static engine::GameObject& Build(engine::World& world, const LevelMap& map,
                                     const WorldPalette& palette = WorldPalette());

    // What the level's navigation mesh is baked from: the floor rectangles, with every wall,
    // obstacle, chest and cage standing in the way.
    static engine::NavMeshBuildInput NavigationInput(const LevelMap& map);
};

}  // namespace duskveil

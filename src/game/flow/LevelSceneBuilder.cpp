/*
 * Turns a parsed level map into a tree of game objects, and registers the scene builders that do
 * so when a level scene loads. Build creates the root, then the floors, walls, obstacles,
 * surroundings, level objects and enemies, and passes one object index through these steps so that
 * later ones can look up what earlier ones made. The helpers before it work out shapes from the
 * map alone: corners, outline, shadow footprints and navigation boxes. Drawing, colliders and
 * navigation input use the same centres, sizes and yaws, so a change to one must be made in the
 * others.
 */
#include "game/flow/LevelSceneBuilder.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/ApplyEnemySpec.h"
#include "game/flow/BaseLevel.h"
#include "game/flow/BuildLevelObjects.h"
#include "game/flow/GameLayers.h"
#include "game/flow/LevelNavMesh.h"
#include "game/flow/LevelObjectIndex.h"
#include "game/flow/LevelsPreset.h"
#include "game/flow/level_format/LevelMap.h"
#include "game/flow/level_format/LevelMapParser.h"
#include "game/flow/level_format/LevelObjectSizes.h"
#include "game/gameplay/looks/LevelAmbience.h"
#include "game/gameplay/looks/LevelMaterials.h"
#include "game/gameplay/looks/LevelSurroundings.h"
#include "game/gameplay/looks/SeeThroughWalls.h"
#include "game/gameplay/looks/SoftShadows.h"

namespace duskveil {
namespace {

// Floors are drawn as thin slabs whose top is the walking plane.
constexpr float kFloorThickness = 0.1f;

// An unnamed object is called by its kind and id, so a wall with id 12 becomes "Wall 12".
std::string ObjectName(const std::string& name, const char* kind, ObjectId id) {
    return name.empty() ? std::string(kind) + " " + std::to_string(id) : name;
}

void BuildFloors(engine::World& world, engine::GameObject& parent, const LevelMap& map,
                 const LevelMaterials& looks) {
    for (const FloorSpec& floor : map.floors) {
        engine::GameObject& object = world.CreateObject(ObjectName(floor.name, "Floor", floor.id), &parent);
        // The slab is centred half its thickness (0.05) below the floor's height, which puts its
        // top face exactly at floor.center.y.
        object.transform().SetPositionAndRotation(
            floor.center - glm::vec3(0.0f, kFloorThickness * 0.5f, 0.0f),
            engine::math::EulerDegrees(0.0f, floor.yaw, 0.0f));
        object.AddComponent<engine::MeshRenderer>(
            engine::Mesh::Box(glm::vec3(floor.size.x, kFloorThickness, floor.size.y)), looks.floor);
    }
}

// A solid box: a static collider (no rigidbody) on its layer, and its drawing.
engine::GameObject& BuildBlock(engine::World& world, engine::GameObject& parent, const BlockSpec& block,
                               const char* kind, int layer,
                               const std::shared_ptr<engine::Material>& material) {
    engine::GameObject& object = world.CreateObject(ObjectName(block.name, kind, block.id), &parent);
    object.SetLayer(layer);
    // block.center lies at the foot of the box while the collider and mesh are centred on the
    // object, hence the lift by half the height: a block 3 high on a floor at 0 has its object at
    // 1.5. SolidBox makes the same lift for the navigation mesh.
    object.transform().SetPositionAndRotation(block.center + glm::vec3(0.0f, block.height * 0.5f, 0.0f),
                                              engine::math::EulerDegrees(0.0f, block.yaw, 0.0f));
    const glm::vec3 size(block.size.x, block.height, block.size.y);
    object.AddComponent<engine::BoxCollider>().SetSize(size);
    object.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(size), material);
    return object;
}

engine::GameObject& BuildMarker(engine::World& world, engine::GameObject& parent, const char* name,
                                const glm::vec3& position, const glm::vec3& euler) {
    engine::GameObject& marker = world.CreateObject(name, &parent);
    marker.transform().SetPositionAndRotation(position, engine::math::EulerDegrees(euler));
    return marker;
}

// Every enemy object exists before any is set up, so that a task may face any object of the map,
// another enemy included.
void BuildEnemies(engine::World& world, engine::GameObject& parent, const LevelMap& map,
                  LevelObjectIndex& index) {
    // A world without the template resource gets plain empty objects instead, so a level can still
    // be built there.
    const bool hasTemplate = world.resources().Has(LevelSceneBuilder::kEnemyTemplate);
    // The pointers refer to elements of map.enemies, which stays unchanged for the whole call.
    std::vector<std::pair<const EnemySpec*, engine::GameObject*>> built;
    for (const EnemySpec& spec : map.enemies) {
        engine::GameObject* enemy = hasTemplate
                                        ? world.Instantiate(LevelSceneBuilder::kEnemyTemplate, &parent)
                                        : &world.CreateObject("Enemy", &parent);
        // An enemy that could not be instantiated is left out of both the index and the second
        // pass, so links to its id find nothing.
        if (enemy == nullptr) {
            continue;
        }
        enemy->SetName(ObjectName(spec.name, "Enemy", spec.id));
        enemy->transform().SetPositionAndRotation(spec.position,
                                                  engine::math::EulerDegrees(0.0f, spec.yaw, 0.0f));
        index.Add(spec.id, *enemy);
        built.emplace_back(&spec, enemy);
    }
    for (const auto& [spec, enemy] : built) {
        ApplyEnemySpec(*enemy, *spec, map.ChainOf(*spec), index);
    }
}

// The four corners of a rectangle turned by yaw about its centre, as x and z with the height
// dropped. A 4 by 2 rectangle at the origin with yaw 90 gives corners at x = ±1 and z = ±2.
std::vector<glm::vec2> CornersOf(const glm::vec3& centre, glm::vec2 size, float yaw) {
    const glm::quat turn = engine::math::EulerDegrees(0.0f, yaw, 0.0f);
    std::vector<glm::vec2> out;
    for (const glm::vec2 side : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        const glm::vec3 corner = centre + turn * glm::vec3(side.x * size.x * 0.5f, 0.0f, side.y * size.y * 0.5f);
        out.emplace_back(corner.x, corner.z);
    }
    return out;
}

// Each floor adds four points at its own height, which CornersOf drops and this puts back.
std::vector<glm::vec3> FloorCorners(const LevelMap& map) {
    std::vector<glm::vec3> corners;
    for (const FloorSpec& floor : map.floors) {
        for (const glm::vec2& c : CornersOf(floor.center, floor.size, floor.yaw)) {
            corners.emplace_back(c.x, floor.center.y, c.y);
        }
    }
    return corners;
}

// The level's outline on the floor (the box round every floor and wall) and the height of its
// outer walls, where the building round it begins.
struct Outline {
    // The limits start inside out so that the first corner taken replaces both. With no floors and
    // no walls they stay that way, but height is then 0 and Build does not use them.
    glm::vec2 low{std::numeric_limits<float>::max()};
    glm::vec2 high{std::numeric_limits<float>::lowest()};
    float height = 0.0f;
};

// Needs two passes over the walls: the first settles low and high from every floor and wall, and
// only then can a wall be judged to stand on the edge.
Outline OutlineOf(const LevelMap& map) {
    Outline outline;
    const auto take = [&outline](const std::vector<glm::vec2>& corners) {
        for (const glm::vec2& c : corners) {
            outline.low = glm::min(outline.low, c);
            outline.high = glm::max(outline.high, c);
        }
    };
    for (const FloorSpec& floor : map.floors) {
        take(CornersOf(floor.center, floor.size, floor.yaw));
    }
    for (const BlockSpec& wall : map.walls) {
        take(CornersOf(wall.center, wall.size, wall.yaw));
    }
    // The lowest wall on the outline sets the height, so that the mass never stands higher
    // than a wall in front of the rooms.
    constexpr float kOnEdge = 0.05f;
    for (const BlockSpec& wall : map.walls) {
        for (const glm::vec2& c : CornersOf(wall.center, wall.size, wall.yaw)) {
            // One corner within 0.05 of any side is enough. With low.x at -10, a corner at x =
            // -9.97 counts and one at -9.9 does not, which absorbs small rounding from turned
            // boxes.
            const bool onEdge = c.x < outline.low.x + kOnEdge || c.y < outline.low.y + kOnEdge ||
                                c.x > outline.high.x - kOnEdge || c.y > outline.high.y - kOnEdge;
            if (onEdge) {
                // Zero means no edge wall has been found yet, so the first one sets the height and
                // later ones can only lower it: walls of 3, 2.5 and 4 give 2.5.
                outline.height = outline.height > 0.0f ? std::min(outline.height, wall.height) : wall.height;
                break;
            }
        }
    }
    return outline;
}

// The largest view radius among all first and second cones; 0 for a map without enemies.
float FarthestSight(const LevelMap& map) {
    float farthest = 0.0f;
    for (const EnemySpec& enemy : map.enemies) {
        farthest = std::max(farthest, enemy.cone.viewRadius);
        if (enemy.secondCone) {
            farthest = std::max(farthest, enemy.secondCone->viewRadius);
        }
    }
    return farthest;
}

// Every wall and obstacle stands in a soft ring of shadow on the floor.
std::vector<soft_shadows::Footprint> Footprints(const LevelMap& map) {
    std::vector<soft_shadows::Footprint> out;
    for (const auto* blocks : {&map.walls, &map.obstacles}) {
        for (const BlockSpec& block : *blocks) {
            out.push_back({block.center, block.size, block.yaw, block.height});
        }
    }
    return out;
}

// A floor goes in as a flat box of zero height at the walking plane, not as the slab that is
// drawn.
engine::NavMeshBox FloorBox(const FloorSpec& floor) {
    return {floor.center, glm::vec3(floor.size.x, 0.0f, floor.size.y), floor.yaw};
}

engine::NavMeshBox SolidBox(const BlockSpec& block) {
    return {block.center + glm::vec3(0.0f, block.height * 0.5f, 0.0f),
            glm::vec3(block.size.x, block.height, block.size.y), block.yaw};
}

}  // namespace

// Works from the map alone, without a world or built objects, so the same input can be made again
// and extended before a bake.
engine::NavMeshBuildInput LevelSceneBuilder::NavigationInput(const LevelMap& map) {
    std::vector<engine::NavMeshBox> floors;
    std::vector<engine::NavMeshBox> solids;
    for (const FloorSpec& floor : map.floors) {
        floors.push_back(FloorBox(floor));
    }
    for (const BlockSpec& wall : map.walls) {
        solids.push_back(SolidBox(wall));
    }
    for (const BlockSpec& obstacle : map.obstacles) {
        solids.push_back(SolidBox(obstacle));
    }
    // Chests and cages stand in the way like furniture: walkers go round them.
    for (const ChestSpec& chest : map.chests) {
        // The lift of 0.25 is half the 0.5 height, so the box rests on the chest's position. The
        // cage below does the same with 0.8 and 1.6.
        solids.push_back({chest.position + glm::vec3(0.0f, 0.25f, 0.0f),
                          glm::vec3(LevelObjectSizes::kChestWidth, 0.5f, LevelObjectSizes::kChestDepth),
                          chest.yaw});
    }
    for (const CageSpec& cage : map.cages) {
        solids.push_back({cage.position + glm::vec3(0.0f, 0.8f, 0.0f),
                          glm::vec3(LevelObjectSizes::kCageSize, 1.6f, LevelObjectSizes::kCageSize),
                          cage.yaw});
    }
    engine::NavMeshBuildInput input = engine::NavMeshBuildInput::FromBoxes(floors, solids);
    // The levels bake at the 0.2 cell: it keeps each level's islands, and its walkable area
    // within the coarse grid's rounding along half-unit walls (the tests compare it with the
    // 0.1 cell), and loads the largest level about twice as fast.
    input.settings.cellSize = 0.2f;
    return input;
}

engine::GameObject& LevelSceneBuilder::Build(engine::World& world, const LevelMap& map,
                                             const WorldPalette& palette) {
    const LevelMaterials looks = LevelMaterials::For(palette);
    return world.Build("Level", nullptr, [&](engine::GameObject& root) {
        auto& level = root.AddComponent<BaseLevel>();
        const SpawnSpec& spawn = map.heroSpawn;
        level.SetHeroSpawnTransform(
            &BuildMarker(world, root, "HeroSpawn", spawn.position, glm::vec3(0.0f, spawn.yaw, 0.0f)));
        // Added before the geometry because its constructor starts the bake, which can then
        // overlap with the building below.
        root.AddComponent<LevelNavMesh>(NavigationInput(map));

        BuildFloors(world, world.CreateObject("Floor", &root), map, looks);
        level.SetFloorCorners(FloorCorners(map));
        level.SetFarthestSight(FarthestSight(map));
        // Filled in step with the building: walls and obstacles first, enemies in BuildEnemies.
        // EquipEnemies therefore has to come last, when the enemies can be found by id.
        LevelObjectIndex index;
        engine::GameObject& walls = world.CreateObject("Walls", &root);
        for (const BlockSpec& wall : map.walls) {
            index.Add(wall.id, BuildBlock(world, walls, wall, "Wall", GameLayers::Walls, looks.wall));
        }
        for (const BlockSpec& obstacle : map.obstacles) {
            index.Add(obstacle.id,
                      BuildBlock(world, walls, obstacle, "Obstacle", GameLayers::Obstacles, looks.obstacle));
        }
        // A height of 0 means that no wall of any height stands on the outline; the surroundings
        // and the edge height are then left out.
        if (const Outline outline = OutlineOf(map); outline.height > 0.0f) {
            level_surroundings::Build(root, outline.low, outline.high, outline.height, looks.wall);
            level.SetEdgeHeight(outline.height);
        }
        BuildLevelObjects(root, map, index);
        soft_shadows::AddRings(root, Footprints(map), palette.shadow);
        root.AddComponent<LevelAmbience>(palette);
        // The "Walls" object holds the obstacles as well as the walls, so both are handed over
        // here.
        root.AddComponent<SeeThroughWalls>().SetWalls(walls);
        BuildEnemies(world, world.CreateObject("Enemies", &root), map, index);
        EquipEnemies(map, index);
    });
}

void LevelSceneBuilder::RegisterLevels(engine::World& world, const LevelsPreset& preset,
                                       const std::filesystem::path& levelListFolder,
                                       const WorldPalettes& palettes) {
    for (const Biom& biom : preset.bioms) {
        const WorldPalette palette = palettes.Find(biom.biomName);
        // The two lists are paired by index and the shorter one sets the end: three scene names
        // with two map files register two levels.
        for (std::size_t i = 0; i < biom.levelSceneNames.size() && i < biom.levelsScenes.size(); ++i) {
            const std::filesystem::path file = levelListFolder / biom.levelsScenes[i];
            const std::string name = biom.levelSceneNames[i];
            // The builder runs later, when the scene loads, so file, name and palette are captured
            // by value; the loop's own variables are gone by then. Only the world is held by
            // reference, and it must still exist when the builder runs.
            world.RegisterSceneBuilder(name, [&world, file, name, palette](engine::Scene&) {
                const LevelMapParseResult result = LevelMapParser::LoadFile(file);
                if (!result.Ok()) {
                    engine::log::Error("[Level] Level \"" + name + "\" cannot be built:\n" +
                                       result.ErrorText());
                    return;
                }
                Build(world, *result.map, palette);
            });
        }
    }
}

}  // namespace duskveil

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBaker.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/flow/BaseLevel.h"
#include "game/flow/GameLayers.h"
#include "game/flow/LevelNavMesh.h"
#include "game/flow/LevelSceneBuilder.h"
#include "game/flow/LevelsPreset.h"
#include "game/flow/level_format/LevelMapParser.h"

namespace duskveil {
namespace {

struct LevelSceneBuilderTest : ::testing::Test {
    LevelSceneBuilderTest() {
        world.AddService<engine::PhysicsWorld>();
        navigation = &world.AddService<engine::NavigationSystem>();
        const auto loaded = preset.LoadFile(LevelsPreset::DefaultPath(DUSKVEIL_CONTENT_DIR));
        EXPECT_TRUE(loaded.Ok());
        LevelSceneBuilder::RegisterLevels(world, preset,
                                          LevelsPreset::DefaultPath(DUSKVEIL_CONTENT_DIR).parent_path());
    }

    engine::World world;
    LevelsPreset preset;
    engine::NavigationSystem* navigation = nullptr;
};

TEST_F(LevelSceneBuilderTest, LevelSceneHasItsRootMarkersWallsAndNavigation) {
    world.LoadSceneNow("Warehouse03");
    engine::GameObject* root = world.Find("Level");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(&root->scene(), world.GetScene("Warehouse03"));
    auto* level = root->GetComponent<BaseLevel>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Type, RavekLevelType::BASIC);
    ASSERT_NE(level->HeroSpawnTransform(), nullptr);
    EXPECT_FALSE(level->HeroSpawnTransform()->gameObject().activeSelf());
    // The camera follows the hero; a level sets no start view of its own.
    EXPECT_EQ(level->StartLevelCameraTransform(), nullptr);
    EXPECT_FLOAT_EQ(level->FarthestSight(), 4.0f);

    engine::GameObject* walls = world.Find("Walls");
    ASSERT_NE(walls, nullptr);
    ASSERT_FALSE(walls->children().empty());
    for (const auto& wall : walls->children()) {
        auto* box = wall->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr) << wall->name();
        EXPECT_TRUE(box->IsSimulated()) << wall->name();
        EXPECT_EQ(box->attachedRigidbody(), nullptr) << wall->name();
        EXPECT_TRUE(wall->layer() == GameLayers::Walls || wall->layer() == GameLayers::Obstacles)
            << wall->name();
    }
    engine::GameObject* enemies = world.Find("Enemies");
    ASSERT_NE(enemies, nullptr);
    EXPECT_EQ(enemies->children().size(), 2u);

    auto* mesh = root->GetComponent<LevelNavMesh>();
    ASSERT_NE(mesh, nullptr);
    ASSERT_NE(mesh->mesh(), nullptr) << mesh->error();
    EXPECT_EQ(navigation->navMesh(), mesh->mesh());
    EXPECT_TRUE(navigation->navMesh()->IsOnMesh(level->HeroSpawnTransform()->position(), 0.4f));
}

// The next level's mesh replaces the old one even though the old level goes after the new one
// was built; unloading the last level leaves no mesh behind.
TEST_F(LevelSceneBuilderTest, NavigationMeshFollowsTheLoadedLevel) {
    world.LoadSceneNow("Warehouse01");
    world.LoadSceneNow("Warehouse02");
    engine::NavMesh* second = navigation->navMesh();
    ASSERT_NE(second, nullptr);
    world.UnloadSceneAsync("Warehouse01");
    world.Frame(1.0f / 60);
    EXPECT_EQ(navigation->navMesh(), second);
    world.UnloadSceneAsync("Warehouse02");
    world.Frame(1.0f / 60);
    EXPECT_EQ(navigation->navMesh(), nullptr);
}

TEST_F(LevelSceneBuilderTest, ABrokenMapBuildsNoLevel) {
    LevelsPreset broken;
    Biom biom;
    biom.levelsScenes = {"bad_json.tmj"};
    biom.levelSceneNames = {"BrokenLevel"};
    broken.bioms = {biom};
    LevelSceneBuilder::RegisterLevels(world, broken, std::string(DUSKVEIL_TEST_DATA_DIR) + "/levels");
    world.LoadSceneNow("BrokenLevel");
    EXPECT_EQ(world.FindObjectOfType<BaseLevel>(true), nullptr);
    EXPECT_EQ(navigation->navMesh(), nullptr);
}

}  // namespace
}  // namespace duskveil

namespace duskveil {
namespace {

// Every shipped level's file and the navigation input the game bakes from it.
std::vector<std::pair<std::string, engine::NavMeshBuildInput>> ShippedLevelInputs() {
    LevelsPreset preset;
    EXPECT_TRUE(preset.LoadFile(LevelsPreset::DefaultPath(DUSKVEIL_CONTENT_DIR)).Ok());
    const auto folder = LevelsPreset::DefaultPath(DUSKVEIL_CONTENT_DIR).parent_path();
    std::vector<std::pair<std::string, engine::NavMeshBuildInput>> inputs;
    for (const Biom& biom : preset.bioms) {
        for (const std::string& file : biom.levelsScenes) {
            const LevelMapParseResult parsed = LevelMapParser::LoadFile(folder / file);
            EXPECT_TRUE(parsed.Ok()) << file;
            if (parsed.Ok()) {
                inputs.emplace_back(file, LevelSceneBuilder::NavigationInput(*parsed.map));
            }
        }
    }
    EXPECT_FALSE(inputs.empty());
    return inputs;
}

// The levels bake at the coarse cell, and a level as big as a large map would bake coarse in
// tiles; against the fine cell each must keep its islands exactly and its walkable area within
// the coarse grid's rounding: the coarser bake changes how fast a mesh is made, not where one
// may walk. The rounding: a face that falls midway between two 0.2 grid lines (one face of each
// half-unit wall the levels are drawn with) closes the whole cell it crosses, a strip up to 0.1
// wide along it, which is up to 1.4% of a level with many such walls (Offices 3); chests and
// cages off the grid round the other way too.
TEST(ShippedLevelNavigation, TheCoarseBakesKeepEachLevelsWalkableAreaAndIslands) {
    for (const auto& [file, input] : ShippedLevelInputs()) {
        engine::NavMeshBuildInput fineInput = input;
        fineInput.settings.cellSize = engine::NavMeshSettings{}.cellSize;
        engine::NavMeshBuildInput tiledInput = input;
        tiledInput.settings.largeMapCells = 0;
        std::string error;
        const auto fine = engine::NavMesh::Build(fineInput, &error);
        ASSERT_NE(fine, nullptr) << file << ": " << error;
        const std::pair<const char*, const engine::NavMeshBuildInput*> bakes[] = {
            {"coarse", &input}, {"coarse in tiles", &tiledInput}};
        for (const auto& [bake, coarseInput] : bakes) {
            const auto coarse = engine::NavMesh::Build(*coarseInput, &error);
            ASSERT_NE(coarse, nullptr) << file << ", " << bake << ": " << error;
            EXPECT_NEAR(coarse->walkableArea(), fine->walkableArea(), fine->walkableArea() * 0.015f)
                << file << ", " << bake;
            EXPECT_EQ(coarse->islandCount(), fine->islandCount()) << file << ", " << bake;
        }
    }
}

// Sharing a bake's work among threads must not change a byte of any shipped level's mesh.
TEST(ShippedLevelNavigation, ABakeOnSeveralThreadsMakesTheSameMeshAsOneThread) {
    for (auto [file, input] : ShippedLevelInputs()) {
        std::string error;
        input.settings.bakeOnThreads = true;
        const auto shared = engine::BakeNavMesh(input, &error);
        ASSERT_TRUE(shared.has_value()) << file << ": " << error;
        input.settings.bakeOnThreads = false;
        const auto alone = engine::BakeNavMesh(input, &error);
        ASSERT_TRUE(alone.has_value()) << file << ": " << error;
        ASSERT_EQ(shared->tiles.size(), alone->tiles.size()) << file;
        for (std::size_t t = 0; t < alone->tiles.size(); ++t) {
            EXPECT_TRUE(shared->tiles[t].data == alone->tiles[t].data) << file << ", tile " << t;
        }
    }
}

}  // namespace
}  // namespace duskveil

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/flow/BaseLevel.h"
#include "game/flow/GameLayers.h"
#include "game/flow/LevelNavMesh.h"
#include "game/flow/LevelSceneBuilder.h"
#include "game/flow/LevelsPreset.h"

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

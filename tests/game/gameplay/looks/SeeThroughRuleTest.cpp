#include "game/gameplay/looks/SeeThroughRule.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/looks/SeeThroughTarget.h"
#include "game/gameplay/looks/SeeThroughWalls.h"

namespace duskveil {
namespace {

using see_through::Box;
using see_through::Figure;

// The game camera: 15 units behind the hero at a 60 degree tilt, looking up the map (+z).
const glm::vec3 kHero{0.0f, 0.0f, -3.0f};
const glm::vec3 kEye = kHero + glm::vec3(0.0f, 15.0f * 0.866f, -15.0f * 0.5f);

// A wall standing on the floor, `height` tall, its length along x unless turned.
Box Wall(glm::vec3 footCentre, glm::vec2 size, float height, float yaw = 0.0f) {
    return {footCentre + glm::vec3(0.0f, height * 0.5f, 0.0f), glm::vec3(size.x, height, size.y) * 0.5f,
            engine::math::EulerDegrees(0.0f, yaw, 0.0f)};
}

struct RuleCase {
    const char* name;
    Box box;
    Figure figure;
    bool hides;
};

class SeeThroughRuleCases : public ::testing::TestWithParam<RuleCase> {};

TEST_P(SeeThroughRuleCases, DecideWhichWallIsCutOpen) {
    const RuleCase& c = GetParam();
    EXPECT_EQ(see_through::HidesFigure(c.box, kEye, c.figure), c.hides);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, SeeThroughRuleCases,
    ::testing::Values(
        // A guard 1.5 units behind a 2.5-unit wall: only its head would show over the top.
        RuleCase{"GuardBehindAWall", Wall({0, 0, 0}, {8.0f, 0.5f}, 2.5f), {{0, 0, 1.75f}, 1.2f}, true},
        RuleCase{"GuardInFrontOfTheWall", Wall({0, 0, 0}, {8.0f, 0.5f}, 2.5f), {{0, 0, -1.5f}, 1.2f}, false},
        RuleCase{"WallOffToTheSide", Wall({5.0f, 0, 0}, {2.0f, 0.5f}, 2.5f), {{0, 0, 1.75f}, 1.2f}, false},
        // Far behind a wall the sight line passes over it: nothing to cut.
        RuleCase{"GuardFarBehindAWall", Wall({0, 0, 0}, {8.0f, 0.5f}, 2.5f), {{0, 0, 9.0f}, 1.2f}, false},
        // A crate right in front of the feet hides them even though the head shows.
        RuleCase{"CrateHidingTheFeet", Wall({0, 0, 1.0f}, {1.0f, 1.0f}, 1.0f), {{0, 0, 1.8f}, 1.2f}, true},
        RuleCase{"LowCrateWellAhead", Wall({0, 0, -1.0f}, {1.0f, 1.0f}, 0.5f), {{0, 0, 1.8f}, 1.2f}, false},
        // The wall's own turn counts: turned along the sight line it is thin and misses.
        RuleCase{"TurnedWallAcrossTheSight",
                 Wall({0, 0, 0.5f}, {6.0f, 0.5f}, 2.5f, 30.0f),
                 {{0, 0, 2.0f}, 1.2f},
                 true},
        RuleCase{"TurnedWallBeside",
                 Wall({1.5f, 0, 0.5f}, {6.0f, 0.5f}, 2.5f, 90.0f),
                 {{0, 0, 2.0f}, 1.2f},
                 false}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// The component applies the rule to a level's walls every frame: the wall in front of the
// guard is cut open round it, the one beside it is not, and the cut goes when the guard does.
TEST(SeeThroughWalls, CutsTheWallInFrontOfAGuardForTheFrame) {
    engine::World world;
    auto& camera = world.CreateObject("Main Camera");
    camera.transform().SetPosition(kEye);
    camera.transform().SetRotation(engine::math::EulerDegrees(60.0f, 0.0f, 0.0f));
    camera.AddComponent<engine::Camera>().SetMain(true);

    auto& root = world.CreateObject("Level");
    auto& walls = world.CreateObject("Walls", &root);
    auto addWall = [&](const char* name, glm::vec3 centre, glm::vec3 size) -> engine::MeshRenderer& {
        auto& wall = world.CreateObject(name, &walls);
        wall.transform().SetPosition(centre + glm::vec3(0.0f, size.y * 0.5f, 0.0f));
        wall.AddComponent<engine::BoxCollider>().SetSize(size);
        return wall.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(size),
                                                       std::make_shared<engine::Material>());
    };
    engine::MeshRenderer& front = addWall("Front", {0, 0, 0}, {8.0f, 2.5f, 0.5f});
    engine::MeshRenderer& beside = addWall("Beside", {6.0f, 0, 2.0f}, {0.5f, 2.5f, 4.0f});
    root.AddComponent<SeeThroughWalls>().SetWalls(walls);

    auto& guard = world.CreateObject("Guard");
    guard.transform().SetPosition({0.0f, 0.0f, 1.75f});
    guard.AddComponent<SeeThroughTarget>(1.2f);

    world.Frame(1.0f / 60.0f);
    ASSERT_EQ(front.cutouts().size(), 1u);
    EXPECT_NEAR(front.cutouts()[0].y, 0.6f, 1e-4f);
    EXPECT_NEAR(front.cutouts()[0].z, 1.75f, 1e-4f);
    EXPECT_TRUE(beside.cutouts().empty());

    guard.transform().SetPosition({0.0f, 0.0f, -2.0f});
    world.Frame(1.0f / 60.0f);
    EXPECT_TRUE(front.cutouts().empty());

    // A look scaled to nothing (the hero hidden in a box) is not shown through walls.
    guard.transform().SetPosition({0.0f, 0.0f, 1.75f});
    guard.transform().SetLocalScale(glm::vec3(0.0f));
    world.Frame(1.0f / 60.0f);
    EXPECT_TRUE(front.cutouts().empty());
}

}  // namespace
}  // namespace duskveil

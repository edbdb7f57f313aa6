#include "game/gameplay/looks/SeeThroughRule.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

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

// A scene of walls scattered and turned every way, with characters all over it, seen from a
// high camera, a low one and one moved off to the side, and with one wall moved between frames:
// the walls cut open, in what order and where, are exactly those the rule gives when every
// character is tested against every wall.
TEST(SeeThroughWalls, CutsTheSameWallsAsTestingEveryCharacterAgainstEveryWall) {
    engine::World world;
    auto& camera = world.CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>().SetMain(true);
    auto& root = world.CreateObject("Level");
    auto& wallsRoot = world.CreateObject("Walls", &root);

    std::mt19937 rng(5);
    std::uniform_real_distribution<float> place(-12.0f, 12.0f);
    std::uniform_real_distribution<float> length(0.3f, 5.0f);
    std::uniform_real_distribution<float> height(0.4f, 2.5f);
    std::uniform_real_distribution<float> yaw(0.0f, 360.0f);
    struct PlacedWall {
        engine::BoxCollider* box;
        engine::MeshRenderer* renderer;
    };
    std::vector<PlacedWall> walls;
    for (int i = 0; i < 80; ++i) {
        const glm::vec3 size{length(rng), height(rng), 0.4f};
        auto& wall = world.CreateObject("Wall", &wallsRoot);
        wall.transform().SetPosition({place(rng), size.y * 0.5f, place(rng)});
        wall.transform().SetRotation(engine::math::EulerDegrees(0.0f, yaw(rng), 0.0f));
        auto& box = wall.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        walls.push_back({&box, &wall.AddComponent<engine::MeshRenderer>(
                                   engine::Mesh::Box(size), std::make_shared<engine::Material>())});
    }
    root.AddComponent<SeeThroughWalls>().SetWalls(wallsRoot);
    std::vector<engine::GameObject*> characters;
    for (int i = 0; i < 40; ++i) {
        auto& character = world.CreateObject("Guard");
        character.transform().SetPosition({place(rng), 0.0f, place(rng)});
        character.AddComponent<SeeThroughTarget>(i % 3 == 0 ? 1.8f : 1.2f);
        characters.push_back(&character);
    }

    // What testing every character against every wall gives, with each wall placed as the
    // engine places its collider.
    const auto expectedCutouts = [&](const PlacedWall& wall) {
        const engine::Transform& t = wall.box->transform();
        const Box box{t.TransformPoint(wall.box->center()), wall.box->size() * t.lossyScale() * 0.5f,
                      t.rotation()};
        std::vector<glm::vec4> cutouts;
        for (const engine::GameObject* character : characters) {
            const Figure figure{character->transform().position(),
                                character->GetComponent<SeeThroughTarget>()->height()};
            if (see_through::HidesFigure(box, camera.transform().position(), figure) &&
                cutouts.size() < static_cast<std::size_t>(engine::MeshRenderer::kMaxCutouts)) {
                cutouts.emplace_back(see_through::CutoutCentre(figure), see_through::CutoutRadius(figure));
            }
        }
        return cutouts;
    };
    struct View {
        const char* name;
        glm::vec3 eye;
        bool moveAWall;
    };
    const View views[] = {
        {"HighBehindTheMiddle", kEye, false},
        {"LowerThanTheWalls", {0.0f, 2.0f, -14.0f}, false},
        {"OffToTheSide", {-10.0f, 9.0f, 4.0f}, false},
        {"AfterAWallMoved", kEye, true},
    };
    bool anyCut = false;
    for (const View& view : views) {
        SCOPED_TRACE(view.name);
        camera.transform().SetPosition(view.eye);
        if (view.moveAWall) {
            // Moved and made long and tall, right in front of a character.
            characters[0]->transform().SetPosition({0.0f, 0.0f, 1.75f});
            walls[0].box->transform().SetPosition({0.0f, 1.25f, 0.0f});
            walls[0].box->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            walls[0].box->SetSize({8.0f, 2.5f, 0.5f});
        }
        world.Frame(1.0f / 60.0f);
        for (std::size_t i = 0; i < walls.size(); ++i) {
            const std::vector<glm::vec4> expected = expectedCutouts(walls[i]);
            const auto cut = walls[i].renderer->cutouts();
            EXPECT_EQ(std::vector<glm::vec4>(cut.begin(), cut.end()), expected) << "wall " << i;
            anyCut = anyCut || !expected.empty();
        }
        if (view.moveAWall) {
            EXPECT_FALSE(walls[0].renderer->cutouts().empty());
        }
    }
    EXPECT_TRUE(anyCut) << "the scene should hide some characters";
}

}  // namespace
}  // namespace duskveil

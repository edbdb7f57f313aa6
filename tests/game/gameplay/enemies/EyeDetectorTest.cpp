/*
 * Checks what a cone at the origin, looking along +z, sees and draws. Targets are found by a timed
 * scan, so tests move a marker, run past the next scan and then read the cone or the counters fed
 * by its events. The drawn sector is separate from this: it is there after two frames, before the
 * first scan, and hiding it does not stop detection.
 */
#include <cmath>

#include "engine/render/Mesh.h"
#include "game/gameplay/enemies/EnemyTestWorld.h"

namespace duskveil::testing {
namespace {

class EyeDetectorTest : public EnemyTestWorld {
  protected:
    // Only changes seen after this call are counted, so it comes before the first Run.
    void Follow(EyeDetector& cone) {
        cone.OnTargetEntered.Subscribe([this](EyeDetectableObject*) { ++entered; });
        cone.OnTargetLeaved.Subscribe([this](EyeDetectableObject*) { ++left; });
    }
    int entered = 0;
    int left = 0;
};

TEST_F(EyeDetectorTest, ScansEveryFifthOfASecondAndReportsEachChangeOnce) {
    EyeDetector& cone = Cone(90.0f, 4.0f);
    Follow(cone);
    EyeDetectableObject& hero = Marker(DetectableObjectType::MAIN_HERO, {0.0f, 0.0f, 2.0f});
    Run(0.15f);
    EXPECT_EQ(entered, 0) << "the first scan comes 0.2 s after start-up";
    Run(0.1f);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(hero.IsObservedBy(cone));
    Run(1.0f);
    EXPECT_EQ(entered, 1) << "a thing still seen is not entered again";

    hero.transform().SetPosition({0.0f, 0.0f, -2.0f});
    Run(0.21f);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(hero.IsObservedBy(cone));
    EXPECT_TRUE(cone.CurrentVisibleTargets().empty());
}

TEST_F(EyeDetectorTest, SeesOnlyStrictlyInsideHalfTheOpeningAngle) {
    EyeDetector& cone = Cone(90.0f, 4.0f);
    EyeDetectableObject& hero = Marker(DetectableObjectType::MAIN_HERO, {0.0f, 0.0f, -3.0f});
    Run(0.1f);  // off the scans' beat, so each 0.2 s below holds exactly one scan
    struct Case {
        float degreesOffAxis;
        bool seen;
    };
    // Seen and unseen cases are mixed, so a result left over from the previous scan would fail
    // most of them.
    for (const Case c : {Case{44.0f, true}, Case{45.0f, false}, Case{-45.0f, false}, Case{-44.0f, true},
                         Case{46.0f, false}, Case{0.0f, true}}) {
        const float a = glm::radians(c.degreesOffAxis);
        // Stays on a circle of radius 2, so only the angle varies: 44 degrees gives about (1.39,
        // 0, 1.44).
        hero.transform().SetPosition({2.0f * std::sin(a), 0.0f, 2.0f * std::cos(a)});
        Run(0.2f);
        EXPECT_EQ(cone.Sees(hero), c.seen) << c.degreesOffAxis << " degrees off the axis";
    }
}

TEST_F(EyeDetectorTest, AWallHidesWhatIsBehindIt) {
    EyeDetector& cone = Cone(90.0f, 4.0f);
    EyeDetectableObject& hero = Marker(DetectableObjectType::MAIN_HERO, {0.0f, 0.0f, 3.0f});
    // The wall spans z 1.4 to 1.6 and x -1 to 1, right across the line to the hero at z 3.
    Wall({0.0f, 0.5f, 1.5f}, {2.0f, 1.0f, 0.2f});
    Run(0.25f);
    EXPECT_FALSE(cone.Sees(hero));
}

TEST_F(EyeDetectorTest, ConsidersOnlyTheTwentyCollidersThePhysicsQueryReturns) {
    // The query returns the earliest-made colliders; the buffer holds twenty.
    EyeDetector& cone = Cone(360.0f, 4.0f);
    EyeDetectableObject& early = Marker(DetectableObjectType::MAIN_HERO, {0.0f, 0.0f, 2.0f});
    for (int i = 0; i < 25; ++i) {
        engine::GameObject& crowd = world.CreateObject("Crowd");
        crowd.SetLayer(GameLayers::Hero);
        // The row runs from x -1.5 to 1.38, all within the radius of 4. With the early hero, 26
        // colliders are made before the late one, which is well past the twenty kept.
        crowd.transform().SetPosition({-1.5f + 0.12f * static_cast<float>(i), 0.0f, -1.0f});
        crowd.AddComponent<engine::SphereCollider>().SetRadius(0.05f);
    }
    EyeDetectableObject& late = Marker(DetectableObjectType::MAIN_HERO, {1.0f, 0.0f, 2.0f});
    Run(0.25f);
    EXPECT_TRUE(cone.Sees(early));
    EXPECT_FALSE(cone.Sees(late));
    // The crowd takes up places in the buffer but has no EyeDetectableObject, so it never counts
    // as a target.
    EXPECT_EQ(cone.CurrentVisibleTargets().size(), 1u);
}

TEST_F(EyeDetectorTest, DrawnSectorStopsAtTheFirstWallOfEachRay) {
    EyeDetector& cone = Cone(60.0f, 4.0f);
    Wall({0.0f, 0.5f, 2.0f}, {0.4f, 1.0f, 0.2f});  // straight ahead, narrower than the sector
    Run(kFrame * 2);
    const engine::Mesh& mesh = *cone.viewMesh();
    // One ray step per degree, from a resolution of 1 and an angle of 60. That makes 61 ray ends
    // plus the apex, 62 vertices, and 60 triangles between neighbouring rays.
    const int rays = 60;
    ASSERT_EQ(mesh.vertices().size(), static_cast<std::size_t>(rays + 2));
    EXPECT_EQ(mesh.triangleCount(), static_cast<std::size_t>(rays));
    // Vertex 0 is the apex and the ray ends follow from 1 to 61, so 31 is the one straight ahead.
    const glm::vec3 middle = mesh.vertices()[1 + rays / 2];
    const glm::vec3 edge = mesh.vertices()[1];
    EXPECT_NEAR(glm::length(middle), 1.9f, 0.05f) << "the middle ray ends on the wall's near face";
    EXPECT_NEAR(glm::length(edge), 4.0f, 1e-3f) << "a ray past the wall reaches the full radius";
    // The first ray is the left edge, 30 degrees off the axis: -4 times 0.5 puts it at x -2.
    EXPECT_NEAR(edge.x, -4.0f * std::sin(glm::radians(30.0f)), 1e-3f);
}

TEST_F(EyeDetectorTest, ColourFadesToItsTargetAndHidingTheMeshKeepsScanning) {
    EyeDetector& cone = Cone(90.0f, 4.0f);
    Follow(cone);
    Run(kFrame);
    const glm::vec4 red(1.0f, 0.0f, 0.0f, 0.5f);
    cone.SetMeshColor(red, true);
    EXPECT_NE(cone.MeshColor(), red);
    Run(0.1f);
    EXPECT_EQ(cone.MeshColor(), red);

    cone.SetMeshEnabled(false);
    // Placed after the mesh is hidden and before the first scan, so the one entry counted must
    // come from a scan made while hidden.
    Marker(DetectableObjectType::MAIN_HERO, {0.0f, 0.0f, 2.0f});
    Run(0.25f);
    EXPECT_EQ(entered, 1);
}

}  // namespace
}  // namespace duskveil::testing

/*
 * Checks the camera's projection in both directions and the choice of the main camera. A fixture
 * puts the camera at height 10 and 6 behind the origin; its tests project floor points to
 * viewport, clip and pixel space, then cast a ray back to the floor. The last test needs no view
 * and works on a world of its own.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace engine {
namespace {

// The game's view: above and behind the origin, looking down at it.
struct CameraTest : ::testing::Test {
    World world;
    // Members initialise in declaration order, so world must stay above camera, which is created
    // in it.
    Camera& camera = world.CreateObject("Main Camera").AddComponent<Camera>();
    const float aspect = 414.0f / 896.0f;
    void SetUp() override {
        camera.transform().SetPosition({0, 10, -6});
        camera.transform().LookAt({0, 0, 0});
    }
    glm::vec3 Viewport(glm::vec3 p) const { return camera.WorldToViewportPoint(p, aspect); }
};

TEST_F(CameraTest, PlusXIsOnTheRightAndFartherFloorIsHigherOnScreen) {
    const glm::vec3 centre = Viewport({0, 0, 0});
    EXPECT_NEAR(centre.x, 0.5f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-4f);
    EXPECT_GT(Viewport({1, 0, 0}).x, 0.5f);
    EXPECT_LT(Viewport({-1, 0, 0}).x, 0.5f);
    EXPECT_GT(Viewport({0, 0, 2}).y, 0.5f);  // farther along +z: towards the top
    EXPECT_LT(Viewport({0, 0, -2}).y, 0.5f);
    EXPECT_GT(Viewport({0, 0, 0}).z, 0.0f);  // in front of the camera
}

TEST_F(CameraTest, TiltedCameraSeesTheFloorAroundTheTarget) {
    // atan2(10, 6) is about 59 degrees, worked out from the fixture's numbers rather than read
    // from the camera.
    const float tilt = glm::degrees(std::atan2(10.0f, 6.0f));
    ASSERT_GT(tilt, 55.0f);
    ASSERT_LT(tilt, 65.0f);
    for (glm::vec3 p : {glm::vec3(2, 0, 0), glm::vec3(-2, 0, 0), glm::vec3(0, 0, 3), glm::vec3(0, 0, -3)}) {
        const glm::vec3 v = Viewport(p);
        EXPECT_TRUE(v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1 && v.z > 0) << p.x << "," << p.z;
    }
    // Depth in clip space lies within the clip planes for a point on the floor.
    const glm::vec4 clip = camera.ViewProjection(aspect) * glm::vec4(0, 0, 0, 1);
    EXPECT_LT(std::abs(clip.z / clip.w), 1.0f);
}

TEST_F(CameraTest, ScreenPixelsHaveTheirOriginTopLeftAndRaysGoBackThroughThem) {
    const glm::vec2 screen(414, 896);
    const glm::vec3 pixel = camera.WorldToScreenPoint({1, 0, 2}, screen);
    EXPECT_GT(pixel.x, 207.0f);
    // Pixel y grows downwards, so a floor point in the upper half of the view lies below 448, half
    // of 896.
    EXPECT_LT(pixel.y, 448.0f);
    const Ray ray = camera.ScreenPointToRay(glm::vec2(pixel), screen);
    // Solves origin.y + t * direction.y = 0, so the direction may have any length but must not be
    // level.
    const float t = -ray.origin.y / ray.direction.y;  // meet the floor
    const glm::vec3 hit = ray.origin + ray.direction * t;
    EXPECT_NEAR(hit.x, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.z, 2.0f, 1e-3f);
}

// A disabled camera is passed over, and the mark beats creation order: c wins although b came
// first.
TEST(CameraFindMainTest, MarkedMainCameraWinsOverTheFirstEnabledOne) {
    World world;
    EXPECT_EQ(Camera::FindMain(world), nullptr);
    Camera& disabled = world.CreateObject("a").AddComponent<Camera>();
    disabled.SetEnabled(false);
    Camera& first = world.CreateObject("b").AddComponent<Camera>();
    EXPECT_EQ(Camera::FindMain(world), &first);
    Camera& marked = world.CreateObject("c").AddComponent<Camera>();
    marked.SetMain(true);
    EXPECT_EQ(Camera::FindMain(world), &marked);
}

}  // namespace
}  // namespace engine

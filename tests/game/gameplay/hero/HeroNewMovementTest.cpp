/*
 * Drives the hero's movement with scripted touches, through the on-screen stick and a camera
 * pitched 60 degrees down, and checks the velocity and turn that come out. The fixture builds the
 * screen, the touch input, the stick's view and the camera, then the hero, and hands the stick to
 * the hero's movement component. Each test reads the current frame count, schedules touches for
 * the frames after it, and steps the world frame by frame. The touches take effect only as those
 * frames run, so the number of Frame calls must match the schedule.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/input/ScriptedTouchSource.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "game/gameplay/hero/HeroFixture.h"
#include "game/gameplay/hero/HeroNewMovement.h"
#include "game/gameplay/hero/HeroTemplates.h"
#include "game/ui/screens/TouchStickController.h"
#include "game/ui/screens/TouchStickView.h"
#include "game/ui/screens/TouchStickViewTemplate.h"
#include "game/ui/toolkit/ResizeScreenHandler.h"
#include "game/ui/toolkit/ToolkitTemplates.h"

namespace duskveil::testing {
namespace {

// A 414 x 896 pixel phone: the UI is 828 x 1792 units, two units per pixel.
class HeroNewMovementTest : public HeroFixture {
  protected:
    HeroNewMovementTest() {
        world.AddService<engine::Screen>(414, 896);
        input = &world.AddService<engine::TouchInput>();
        touches = &input->AddSource<engine::ScriptedTouchSource>();
        world.AddService<engine::ui::UISystem>();
        // The inner call runs first and its result is passed to the view's registration. Both must
        // be done before Instantiate asks for the view by its path.
        TouchStickViewTemplate::Register(world, RegisterToolkitTemplates(world));
        engine::GameObject& root = world.CreateObject("UI Root");
        root.AddComponent<engine::ui::UIRoot>();
        root.AddComponent<ResizeScreenHandler>();
        view = world.Instantiate(TouchStickController::kViewPath, &root)->GetComponent<TouchStickView>();
        stick.Attach(*view);

        engine::GameObject& camera = world.CreateObject("Main Camera");
        camera.transform().SetRotation(engine::math::EulerDegrees(60.0f, 0.0f, 0.0f));
        camera.AddComponent<engine::Camera>().SetMain(true);

        BuildHeroWith(std::nullopt);
        hero->gameObject().GetComponent<HeroNewMovement>()->SetTouchStick(&stick);
        // One frame passes here, so every test starts from a world that has already run once.
        world.Frame(1.0f / 60.0f);
    }

    engine::TouchInput* input = nullptr;
    engine::ScriptedTouchSource* touches = nullptr;
    // The view lives in the world and is only pointed to. The stick controller below is a member
    // of the fixture, and the hero's movement is given its address.
    TouchStickView* view = nullptr;
    TouchStickController stick;
};

// Pixels are top-left, y down. A drag of 100 px is 200 units, past the 120-unit radius.
TEST_F(HeroNewMovementTest, TheDragSteersThroughTheCameraAndReleaseStops) {
    struct Case {
        glm::vec2 drag;
        glm::vec3 velocity;
    };
    // The camera looks down at 60 degrees; up the screen is as fast as across it, and a
    // diagonal as fast as either. A drag of 30 px (60 units) is half the radius: half speed.
    const float d = 2.8f / std::sqrt(2.0f);
    const Case cases[] = {
        {{100.0f, 0.0f}, {2.8f, 0.0f, 0.0f}},   {{0.0f, -100.0f}, {0.0f, 0.0f, 2.8f}},
        {{-100.0f, 0.0f}, {-2.8f, 0.0f, 0.0f}}, {{0.0f, 100.0f}, {0.0f, 0.0f, -2.8f}},
        {{80.0f, -80.0f}, {d, 0.0f, d}},        {{0.0f, -30.0f}, {0.0f, 0.0f, 1.4f}},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag.x + c.drag.y);
        // Read afresh for each case, since the cases run on in one world: press on the first frame
        // after it, drag on the second, release on the third.
        const auto frame = world.time().frameCount;
        const glm::vec2 from(200.0f, 600.0f);
        touches->Press(id, from, engine::ScriptedTouchSource::When::Frame(frame + 1));
        touches->MoveTo(id, from + c.drag, engine::ScriptedTouchSource::When::Frame(frame + 2));
        world.Frame(1.0f / 60.0f);
        world.Frame(1.0f / 60.0f);
        // The drag in pixels, doubled to units and divided by the radius, capped at 1: 30 px gives
        // 60 / 120 = 0.5, and 100 px gives 200 / 120, cut to 1.
        EXPECT_NEAR(glm::length(stick.Axis()), std::min(glm::length(c.drag) * 2.0f / 120.0f, 1.0f), 1e-4f);
        const glm::vec3 v = hero->RigidBody->velocity();
        EXPECT_NEAR(v.x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(v.z, c.velocity.z, 1e-3f);

        touches->Release(id, from + c.drag, engine::ScriptedTouchSource::When::Frame(frame + 3));
        world.Frame(1.0f / 60.0f);
        // Compared exactly, not within a tolerance: a released stick leaves no drift in the axis
        // or the velocity, and the next case starts from rest.
        EXPECT_EQ(stick.Axis(), glm::vec2(0.0f));
        EXPECT_EQ(hero->RigidBody->velocity(), glm::vec3(0.0f));
        EXPECT_FALSE(hero->WasMoveInput());
        ++id;
    }
}

TEST_F(HeroNewMovementTest, TheHeroTurnsAFractionOfTheRemainingAngleEachFrame) {
    const auto frame = world.time().frameCount;
    touches->Press(1, {200.0f, 600.0f}, engine::ScriptedTouchSource::When::Frame(frame + 1));
    touches->MoveTo(1, {300.0f, 600.0f}, engine::ScriptedTouchSource::When::Frame(frame + 2));
    world.Frame(1.0f / 60.0f);
    // Only the press has happened by now, so this is the heading before any drag. The drag right
    // points along +x, a quarter turn from +z.
    const float before = engine::math::YawDegrees(hero->transform().forward());
    world.Frame(1.0f / 60.0f);
    const float after = engine::math::YawDegrees(hero->RigidBody->rotation() * glm::vec3(0, 0, 1));
    // 90 degrees to go, turnSpeed 5: the share 1 - e^(-5/60) of them in a 1/60 s frame (about
    // 7.2 degrees; the same decay at any frame rate).
    EXPECT_NEAR(after - before, 90.0f * (1.0f - std::exp(-5.0f / 60.0f)), 0.05f);
}

TEST_F(HeroNewMovementTest, ASecondFingerNeitherTakesNorFreesTheStick) {
    const auto frame = world.time().frameCount;
    touches->Press(1, {200.0f, 600.0f}, engine::ScriptedTouchSource::When::Frame(frame + 1));
    touches->MoveTo(1, {300.0f, 600.0f}, engine::ScriptedTouchSource::When::Frame(frame + 2));
    touches->Press(2, {100.0f, 700.0f}, engine::ScriptedTouchSource::When::Frame(frame + 3));
    touches->Release(2, {100.0f, 700.0f}, engine::ScriptedTouchSource::When::Frame(frame + 4));
    // One frame for each scheduled event. The second finger has come and gone by the end, and the
    // first is still held at full deflection.
    for (int i = 0; i < 4; ++i) {
        world.Frame(1.0f / 60.0f);
    }
    EXPECT_TRUE(stick.IsTouched());
    EXPECT_EQ(view->CurrentTouchId(), 1);
    EXPECT_NEAR(stick.Axis().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace duskveil::testing

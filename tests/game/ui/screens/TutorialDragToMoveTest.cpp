#include "game/ui/screens/TutorialDragToMove.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace duskveil {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A hint with its hand, as the template builds it: the way points are set before it wakes.
TutorialDragToMove& MakeHint(engine::World& world, std::vector<glm::vec2> points) {
    engine::GameObject& hint = world.CreateObject("Hint");
    engine::GameObject& hand = world.CreateObject("Hand", &hint);
    hint.SetActive(false);
    auto& drag = hint.AddComponent<TutorialDragToMove>();
    drag.handPivot = &hand;
    drag.wayPoints = std::move(points);
    hint.SetActive(true);
    return drag;
}

TEST(TutorialDragToMoveTest, GoesRoundTheWayPointsAndBackToTheFirst) {
    engine::World world;
    TutorialDragToMove& drag = MakeHint(world, {{100.0f, 0.0f}, {100.0f, 100.0f}});
    drag.maxVelocity = drag.maxSpeed = 400.0f;
    drag.maxForce = 4000.0f;
    drag.mass = 0.2f;
    drag.arriveDistance = 10.0f;
    EXPECT_EQ(drag.PointIndex(), 0);
    bool reachedSecond = false;
    bool backToFirst = false;
    for (int i = 0; i < 600 && !backToFirst; ++i) {
        drag.Step(kFrame);
        reachedSecond = reachedSecond || drag.PointIndex() == 1;
        backToFirst = reachedSecond && drag.PointIndex() == 0;
    }
    EXPECT_TRUE(backToFirst);
}

struct Heading {
    const char* name;
    glm::vec2 target;
    bool capped;  // whether the components stop at maxSpeed
};

class TutorialDragCaps : public ::testing::TestWithParam<Heading> {};

// The caps act from above only: heading up and right the velocity stops at maxSpeed, heading
// down and left its components run past -maxSpeed towards the desired velocity.
TEST_P(TutorialDragCaps, SpeedIsCappedOnlyFromAbove) {
    engine::World world;
    TutorialDragToMove& drag = MakeHint(world, {GetParam().target});
    drag.maxVelocity = 50.0f;
    drag.maxSpeed = 10.0f;
    drag.maxForce = 10.0f;
    drag.mass = 0.5f;
    for (int i = 0; i < 180; ++i) {
        drag.Step(kFrame);
    }
    const glm::vec2 v = drag.Velocity();
    if (GetParam().capped) {
        EXPECT_FLOAT_EQ(v.x, 10.0f);
        EXPECT_FLOAT_EQ(v.y, 10.0f);
    } else {
        EXPECT_LT(v.x, -10.0f);
        EXPECT_LT(v.y, -10.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Headings, TutorialDragCaps,
                         ::testing::Values(Heading{"UpAndRight", {1000.0f, 1000.0f}, true},
                                           Heading{"DownAndLeft", {-1000.0f, -1000.0f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace duskveil

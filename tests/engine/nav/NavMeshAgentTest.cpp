/*
 * Tests how a walking agent follows the navigation mesh held by the world's navigation service. A
 * test builds a mesh from boxes, hands it to the service, spawns an agent and asks for a
 * destination. It then runs whole frames, because planning and movement happen inside
 * World::Frame, and judges the agent by its position, velocity and path state. One test spawns its
 * agents before there is a mesh, to check that setting and clearing the mesh reaches agents that
 * already exist.
 */
#include "engine/nav/NavMeshAgent.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/nav/NavTestLevels.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {
namespace {

using navtest::Floor;
using navtest::WallRoom;

constexpr float kFrame = 1.0f / 60.0f;

class AgentTest : public ::testing::Test {
  protected:
    // ASSERT_NE leaves only this helper, not the calling test, and needs a function that returns
    // void. The mesh is moved into the service, which owns it from then on.
    void UseMesh(const NavMeshBuildInput& input) {
        std::string error;
        auto mesh = NavMesh::Build(input, &error);
        ASSERT_NE(mesh, nullptr) << error;
        nav.SetNavMesh(std::move(mesh));
    }
    void UseOpenFloor() { UseMesh(NavMeshBuildInput::FromBoxes({Floor({0, 0, 0}, 20, 20)}, {})); }

    // The position is set before the component is added, so whatever the agent does on being added
    // already sees its real place and not the origin.
    NavMeshAgent& Spawn(const glm::vec3& at) {
        GameObject& go = world.CreateObject("walker");
        go.transform().SetPosition(at);
        return go.AddComponent<NavMeshAgent>();
    }

    // Runs whole frames; `beforeFrame` plays the game code's Update.
    void RunFor(float seconds, const std::function<void()>& beforeFrame = {}) {
        // Rounding to the nearest frame count absorbs the float error of the division: 0.5 s gives
        // 30 frames even if the quotient comes out just below 30.
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) {
            if (beforeFrame) {
                beforeFrame();
            }
            world.Frame(kFrame);
        }
    }

    World world;
    // Initialised from world, so it must stay declared after it: members are constructed in
    // declaration order.
    NavigationSystem& nav = world.AddService<NavigationSystem>();
};

// The parameter is the stopping distance.
class AgentArrival : public AgentTest, public ::testing::WithParamInterface<float> {};

TEST_P(AgentArrival, WalksAroundTheWallAndStopsAtTheStoppingDistance) {
    const WallRoom room;
    UseMesh(room.input);
    NavMeshAgent& agent = Spawn(room.west);
    agent.stoppingDistance = GetParam();
    ASSERT_TRUE(agent.isOnNavMesh());

    ASSERT_TRUE(agent.SetDestination(room.east));
    EXPECT_TRUE(agent.pathPending());
    EXPECT_FALSE(agent.hasPath());
    // The request only queues the path. This one frame plans it, which is why pending and hasPath
    // swap their values across the call.
    world.Frame(kFrame);
    EXPECT_FALSE(agent.pathPending());
    EXPECT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.pathStatus(), NavMeshAgent::PathStatus::Complete);
    // The straight line is 10 long, but the way around a wall end is at least 2 * hypot(5, 6) =
    // 15.6, so a value above 15 shows that the distance is measured along the path.
    EXPECT_GT(agent.remainingDistance(), 15.0f);

    float closest = 1e9f;
    // The callback samples the position before each frame, so the closest approach covers the walk
    // itself and not just its end.
    RunFor(10.0f, [&] {
        closest = std::min(closest, navtest::DistanceToFootprint(agent.transform().position(), room.wall));
    });

    EXPECT_GE(closest, 0.3f) << "brushed through the wall";
    EXPECT_LE(agent.remainingDistance(), agent.stoppingDistance + 1e-3f);
    // The remaining distance runs along the path, yet it can be compared with the flat distance
    // here because the last leg, from the wall's end to the goal, is straight and far longer than
    // 1.25.
    EXPECT_NEAR(math::FlatDistance(agent.transform().position(), room.east), agent.stoppingDistance, 0.02f);
    EXPECT_LT(glm::length(agent.velocity()), 1e-4f);
    EXPECT_FALSE(agent.pathPending());
    EXPECT_FLOAT_EQ(agent.transform().position().y, 0.0f) << "height is the object's own";
}

INSTANTIATE_TEST_SUITE_P(StoppingDistances, AgentArrival, ::testing::Values(0.0f, 0.25f, 1.25f));

TEST_F(AgentTest, AskingForTheSameDestinationEveryFrameStillArrives) {
    const WallRoom room;
    UseMesh(room.input);
    NavMeshAgent& agent = Spawn(room.west);
    int pendingAfterRequest = 0;
    // Game code often repeats its request each frame. If every repeat started planning anew, the
    // counter would reach 600 instead of 1 over these ten seconds.
    RunFor(10.0f, [&] {
        agent.SetDestination(room.east);
        pendingAfterRequest += agent.pathPending() ? 1 : 0;
    });
    EXPECT_EQ(pendingAfterRequest, 1) << "only the first request waits for planning";
    EXPECT_LT(math::FlatDistance(agent.transform().position(), room.east), 0.02f);
}

TEST_F(AgentTest, TurnsToFaceItsMotionAtTheAngularSpeed) {
    UseOpenFloor();
    NavMeshAgent& agent = Spawn({0, 0, -5});
    agent.angularSpeed = 90.0f;
    ASSERT_NEAR(math::YawDegrees(agent.transform().forward()), 0.0f, 1e-3f);
    ASSERT_TRUE(agent.SetDestination({8, 0, -5}));  // along +x: yaw 90

    RunFor(0.5f);
    // 90 degrees per second for 0.5 s gives 45. The tolerance is a little over the 1.5 degrees
    // turned in one frame.
    EXPECT_NEAR(math::YawDegrees(agent.transform().forward()), 45.0f, 1.6f);
    RunFor(1.0f);
    // Another second at that rate would reach 135, so this also checks that the turn ends at the
    // direction of motion.
    EXPECT_NEAR(math::YawDegrees(agent.transform().forward()), 90.0f, 0.5f);

    // The agent now walks back along -x, but with updateRotation off the yaw has to stay at 90.
    agent.updateRotation = false;
    agent.SetDestination({0, 0, -5});
    RunFor(1.0f);
    EXPECT_NEAR(math::YawDegrees(agent.transform().forward()), 90.0f, 0.5f);
}

struct Motion {
    float speed;
    float acceleration;
    float seconds;
    float distance;   // covered from standing
    float speedThen;  // length of the velocity then
};
// GoogleTest finds this overload by its name and prints the parameter with it when a case fails.
void PrintTo(const Motion& m, std::ostream* os) {
    *os << "speed " << m.speed << ", acceleration " << m.acceleration << ", " << m.seconds << " s";
}

class AgentMotion : public AgentTest, public ::testing::WithParamInterface<Motion> {};

TEST_P(AgentMotion, CoversWhatSpeedAndAccelerationAllow) {
    const Motion& m = GetParam();
    UseOpenFloor();
    NavMeshAgent& agent = Spawn({-9, 0, 0});
    agent.speed = m.speed;
    agent.acceleration = m.acceleration;
    // The goal is 18 units away and the longest case covers 10, so slowing down for arrival does
    // not enter the figures.
    ASSERT_TRUE(agent.SetDestination({9, 0, 0}));
    RunFor(m.seconds);
    const float covered = math::FlatDistance(agent.transform().position(), {-9, 0, 0});
    EXPECT_NEAR(covered, m.distance, 0.06f);
    EXPECT_NEAR(glm::length(agent.velocity()), m.speedThen, 0.05f);
}

// Distance is the ramp plus the cruise. In the last case speed 3 is reached after 3 / 2 = 1.5 s
// and 2.25 units, and the other 1.5 s add 4.5, which makes 6.75. In the third the ramp is not
// finished: 0.5 * 2 * 1 = 1 unit, at speed 2.
INSTANTIATE_TEST_SUITE_P(Tunings, AgentMotion,
                         ::testing::Values(Motion{2.0f, 1000.0f, 1.0f, 2.0f, 2.0f},
                                           Motion{5.0f, 1000.0f, 2.0f, 10.0f, 5.0f},
                                           Motion{3.0f, 2.0f, 1.0f, 1.0f, 2.0f},
                                           Motion{3.0f, 2.0f, 3.0f, 6.75f, 3.0f}));

TEST_F(AgentTest, DisabledAgentStaysWhereItIs) {
    UseOpenFloor();
    NavMeshAgent& agent = Spawn({-5, 0, 0});
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({5, 0, 0}));
    RunFor(1.0f);
    EXPECT_EQ(agent.transform().position(), glm::vec3(-5, 0, 0));

    agent.SetEnabled(true);
    ASSERT_TRUE(agent.isOnNavMesh()) << "placed at once on enabling";
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    RunFor(1.0f);
    // Disabled in mid-walk: the path and the velocity must both be dropped, not just frozen.
    agent.SetEnabled(false);
    const glm::vec3 stoppedAt = agent.transform().position();
    EXPECT_GT(stoppedAt.x, -5.0f);
    RunFor(1.0f);
    EXPECT_EQ(agent.transform().position(), stoppedAt);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
}

TEST_F(AgentTest, StoppedAgentKeepsItsPathButStandsStill) {
    UseOpenFloor();
    NavMeshAgent& agent = Spawn({-5, 0, 0});
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    RunFor(0.5f);
    agent.isStopped = true;
    world.Frame(kFrame);
    // Read after one frame with isStopped set, so only movement beyond that frame would count as a
    // failure.
    const glm::vec3 stoppedAt = agent.transform().position();
    RunFor(1.0f);
    EXPECT_EQ(agent.transform().position(), stoppedAt);
    EXPECT_TRUE(agent.hasPath());
    agent.isStopped = false;
    RunFor(5.0f);
    EXPECT_LT(math::FlatDistance(agent.transform().position(), {5, 0, 0}), 0.02f);
}

TEST_F(AgentTest, FollowsTheMeshBeingSetAndCleared) {
    NavMeshAgent& agent = Spawn({-5, 0, 0});
    NavMeshAgent& faraway = Spawn({40, 0, 0});
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({5, 0, 0}));

    UseOpenFloor();
    EXPECT_TRUE(agent.isOnNavMesh());
    // The floor ends at x = 10, so the agent at x = 40 finds no mesh near enough.
    EXPECT_FALSE(faraway.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));

    // No frame has run since the request, so the path is still pending and clearing the mesh has
    // to cancel it.
    nav.SetNavMesh(nullptr);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.pathPending());
    const glm::vec3 before = agent.transform().position();
    RunFor(0.5f);
    EXPECT_EQ(agent.transform().position(), before);
}

TEST_F(AgentTest, WarpMovesOntoTheMeshAndDropsThePath) {
    UseOpenFloor();
    NavMeshAgent& agent = Spawn({-5, 0, 0});
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    RunFor(0.2f);
    ASSERT_TRUE(agent.Warp({3, 0, 10.3f}));  // just past the floor's edge
    EXPECT_FALSE(agent.hasPath());
    const glm::vec3 at = agent.transform().position();
    EXPECT_NEAR(at.x, 3.0f, 1e-3f);
    // The target is 0.3 past the edge at z = 10. The agent must land inside the eroded walkable
    // area, not on the floor's rim.
    EXPECT_LT(at.z, 10.0f - 0.3f);
    RunFor(0.5f);
    EXPECT_EQ(agent.transform().position(), at);
    EXPECT_FALSE(agent.Warp({3, 0, 30}));
}

TEST_F(AgentTest, UnreachableDestinationWalksAsCloseAsItCan) {
    UseMesh(NavMeshBuildInput::FromBoxes({Floor({0, 0, 0}, 10, 10), Floor({20, 0, 0}, 4, 4)}, {}));
    NavMeshAgent& agent = Spawn({0, 0, 0});
    ASSERT_TRUE(agent.SetDestination({20, 0, 0}));
    RunFor(5.0f);
    EXPECT_EQ(agent.pathStatus(), NavMeshAgent::PathStatus::Partial);
    // The first floor ends at x = 5 and the walkable area 0.4 before it, so the walk ends near
    // 4.6, still 15.4 short of the goal.
    EXPECT_NEAR(agent.transform().position().x, 5.0f - 0.4f, 0.12f);
    EXPECT_LT(agent.remainingDistance(), 0.01f) << "measured along the partial path";
}

}  // namespace
}  // namespace engine

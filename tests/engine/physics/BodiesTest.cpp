/*
 * Steps small scenes in increments of 0.02 s and checks where bodies end up, how fast they move or
 * turn, and whether they sleep. The fixture tests place spheres through Ball or Object, push them,
 * call Step and compare the result with values worked out by hand. RunAndHash stands apart: it
 * builds its own World, so two calls each start from a fresh one and their hashes can be compared.
 */
#include <cstdint>
#include <cstring>
#include <memory>

#include "PhysicsTestWorld.h"
#include "engine/core/MathUtil.h"

namespace engine::test {
namespace {

TEST_F(PhysicsTest, AKinematicBodyIsNotPushedButPushes) {
    GameObject& pillar = Ball("Pillar", {0, 0, 0}, true);
    GameObject& ball = Ball("Ball", {-3, 0, 0}, false);
    ball.GetComponent<Rigidbody>()->SetVelocity({6, 0, 0});
    // Unhindered, the ball would cover 6 units in this second and end at x = 3. Both radii are
    // 0.5, so it has to stop near x = -1; the bound of -0.9 leaves room for solver slack.
    Step(50);
    EXPECT_EQ(pillar.transform().position(), glm::vec3(0, 0, 0));
    EXPECT_LT(ball.transform().position().x, -0.9f);

    // Driven into a resting dynamic body, the kinematic one shoves it along.
    ball.GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    // The surfaces start 1 unit apart. The pillar ends at x = 2.5, so a ball that was not passed
    // through must be at about 3.5 or beyond.
    ball.transform().SetPosition({2, 0, 0});
    auto& pusher = *pillar.GetComponent<Rigidbody>();
    for (int i = 1; i <= 50; ++i) {
        // A new target is set before each step, 0.05 further on, which amounts to 2.5 units per
        // second. One distant target would test a single jump instead of a steady push.
        pusher.MovePosition({0.05f * static_cast<float>(i), 0, 0});
        Step();
    }
    EXPECT_NEAR(pillar.transform().position().x, 2.5f, 1e-5f) << "lands on its targets";
    EXPECT_GT(ball.transform().position().x, 3.4f);
}

TEST_F(PhysicsTest, TogglingKinematicAtRunTimeFreezesAndReleasesTheBody) {
    GameObject& box = Ball("Box", {0, 0, 0}, false);
    auto& body = *box.GetComponent<Rigidbody>();
    body.SetVelocity({1, 0, 0});
    Step(10);
    body.SetKinematic(true);
    // Read after the switch, so the check covers only the steps taken while kinematic.
    const glm::vec3 frozen = box.transform().position();
    Step(10);
    EXPECT_EQ(box.transform().position(), frozen);
    body.SetKinematic(false);
    body.SetVelocity({0, 0, 2});
    Step(10);
    EXPECT_NEAR(box.transform().position().z, 0.4f, 1e-3f);
}

// One way of pushing a body and the speed along +x that must result. The mass varies so that modes
// that divide by it can be told from those that ignore it.
struct Push {
    const char* name;
    ForceMode mode;
    float amount;
    float mass;
    float expectedSpeed;
};

class ForceOnABody : public PhysicsTest, public ::testing::WithParamInterface<Push> {};

TEST_P(ForceOnABody, GivesTheSpeedItsModePromises) {
    GameObject& shot = Object("Shot", {0, 1.5f, 0});
    shot.transform().SetEulerAngles({0, 90, 0});  // facing +x
    shot.AddComponent<SphereCollider>().SetRadius(0.1f);
    auto& body = shot.AddComponent<Rigidbody>();
    body.SetMass(GetParam().mass);
    body.AddForce(shot.transform().forward() * GetParam().amount, GetParam().mode);
    Step();
    EXPECT_NEAR(body.velocity().x, GetParam().expectedSpeed, 1e-3f);
    EXPECT_NEAR(body.velocity().z, 0.0f, 1e-4f);
    Step(9);  // forces act once; the speed stays
    EXPECT_NEAR(body.velocity().x, GetParam().expectedSpeed, 1e-3f);
    // The speed counts from the first step on: the Force case travels 23 * 10 * 0.02 = 4.6 units.
    EXPECT_NEAR(shot.transform().position().x, GetParam().expectedSpeed * 10 * kStep, 1e-2f);
    EXPECT_FLOAT_EQ(shot.transform().position().y, 1.5f) << "height is left alone";
}

// Force gives 2300 / 2 * 0.02 = 23 and Acceleration 100 * 0.02 = 2 whatever the mass. Impulse
// gives 10 / 2 = 5 with no time factor, and VelocityChange passes its 3 straight through.
INSTANTIATE_TEST_SUITE_P(Modes, ForceOnABody,
                         ::testing::Values(Push{"ProjectileForce", ForceMode::Force, 2300.0f, 2.0f, 23.0f},
                                           Push{"Acceleration", ForceMode::Acceleration, 100.0f, 5.0f, 2.0f},
                                           Push{"Impulse", ForceMode::Impulse, 10.0f, 2.0f, 5.0f},
                                           Push{"VelocityChange", ForceMode::VelocityChange, 3.0f, 7.0f,
                                                3.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, SpinIsWrittenBackAsYawAndFreezeRotationStopsIt) {
    GameObject& top = Ball("Top", {0, 0, 0}, false);
    auto& body = *top.GetComponent<Rigidbody>();
    // Without drag the spin keeps its 90 degrees per second, so one second gives a quarter turn.
    body.SetAngularDrag(0.0f);
    body.SetAngularVelocity({0, glm::radians(90.0f), 0});
    Step(50);  // one second
    EXPECT_NEAR(math::YawDegrees(top.transform().forward()), 90.0f, 0.5f);

    body.SetFreezeRotation(true);
    body.SetAngularVelocity({0, 0, 0});
    // The paths are 0.3 apart in z, less than the radii's sum of 1, so the hitter does touch, but
    // off the line through the centre.
    GameObject& hitter = Ball("Hitter", {-2, 0, 0.3f}, false);
    hitter.GetComponent<Rigidbody>()->SetVelocity({5, 0, 0});
    Step(50);
    EXPECT_NEAR(math::YawDegrees(top.transform().forward()), 90.0f, 0.5f)
        << "an off-centre hit does not turn it";
}

TEST_F(PhysicsTest, SleepingBodiesWakeWhenPushed) {
    GameObject& crate = Ball("Crate", {0, 0, 0}, false);
    auto& body = *crate.GetComponent<Rigidbody>();
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    // No step follows: the push itself must wake the body.
    body.AddForce({0, 0, 10}, ForceMode::Impulse);
    EXPECT_FALSE(body.IsSleeping());
}

// Runs a crowded, bouncy scene for 300 frames and condenses the final pose of each ball into one
// number. Any difference in a single bit of a position or rotation feeds into the result.
std::uint64_t RunAndHash() {
    World world;
    world.AddService<PhysicsWorld>();
    auto material = std::make_shared<PhysicsMaterial>();
    material->bounciness = 0.8f;
    for (int i = 0; i < 4; ++i) {  // an arena
        GameObject& wall = world.CreateObject("Wall");
        // Walls 0 to 3 land at x = 6, z = 6, x = -6 and z = -6. Their length of 13 reaches the
        // outer faces at 6.5, which closes the corners.
        const float s = i < 2 ? 1.0f : -1.0f;
        wall.transform().SetPosition(i % 2 == 0 ? glm::vec3(6 * s, 0, 0) : glm::vec3(0, 0, 6 * s));
        auto& box = wall.AddComponent<BoxCollider>();
        box.SetSize(i % 2 == 0 ? glm::vec3(1, 1, 13) : glm::vec3(13, 1, 1));
        box.SetSharedMaterial(material);
    }
    std::vector<GameObject*> balls;
    for (int i = 0; i < 30; ++i) {
        GameObject& ball = world.CreateObject("Ball");
        // Rows of seven, 1.5 apart; i / 7 is an integer division, so ball 29 sits at x = -3, z =
        // 1.5. The largest radius is 0.38, so no two balls overlap at the start.
        ball.transform().SetPosition({-4.5f + 1.5f * static_cast<float>(i % 7), 0, -4.5f + 1.5f * (i / 7)});
        auto& collider = ball.AddComponent<SphereCollider>();
        collider.SetRadius(0.3f + 0.02f * static_cast<float>(i % 5));
        collider.SetSharedMaterial(material);
        auto& body = ball.AddComponent<Rigidbody>();
        // The speeds come from the world's own generator, so equal runs also need a new World to
        // repeat its random sequence. The braces fix the order of the draws: x before z.
        body.SetVelocity({world.random().Range(-5.0f, 5.0f), 0, world.random().Range(-5.0f, 5.0f)});
        balls.push_back(&ball);
    }
    for (int i = 0; i < 300; ++i) {
        world.Frame(0.02f);
    }
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the exact bits
    for (GameObject* ball : balls) {
        const glm::vec3 p = ball->transform().position();
        const glm::quat q = ball->transform().rotation();
        const float values[] = {p.x, p.y, p.z, q.w, q.x, q.y, q.z};
        for (float v : values) {
            std::uint32_t bits;
            // Copying the bits keeps the comparison exact: 0.0 and -0.0 hash differently. Each
            // round mixes in a whole 32-bit word.
            std::memcpy(&bits, &v, sizeof bits);
            hash = (hash ^ bits) * 1099511628211ull;
        }
    }
    return hash;
}

// Compares two runs within one process and stores no expected hash, so a deliberate change to the
// simulation needs no update here.
TEST(PhysicsDeterminism, TheSameSetupGivesTheSameRun) {
    const std::uint64_t first = RunAndHash();
    EXPECT_EQ(first, RunAndHash());
}

}  // namespace
}  // namespace engine::test

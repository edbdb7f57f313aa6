/*
 * Checks which contact events are delivered, to whom, in what order and when. ContactLog
 * components on the objects append lines to the fixture's shared log, and each test moves,
 * switches or destroys something, steps the world and compares the whole list. Tests clear the log
 * between phases so that a later list holds only new events. Most scenes rest on overlapping
 * radii, so changing a position or size can change which pairs exist.
 */
#include "PhysicsTestWorld.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

TEST_F(PhysicsTest, OneStepDeliversExitsThenEntersThenHitsInCreationOrder) {
    Trigger("Left", {0, 0, 0});
    Trigger("RightB", {10, 0, 0});  // created before RightA: its pair comes first
    Trigger("RightA", {10.5f, 0, 0});
    GameObject& mover = Ball("Mover", {0, 0, 0}, true);
    // The first step only sets up the overlap with Left, so that the second one has an exit to
    // deliver alongside the new enters and the hit.
    Step();
    ASSERT_EQ(log, (Lines{"Left:enter:Mover", "Mover:enter:Left"}));
    log.clear();

    Wall("Wall", {0, 0, 20}).AddComponent<ContactLog>(&log);
    // The wall's near face is at z = 19.5 and the ball reaches 19.7, so the pair touches without
    // any motion. The wall gets its log by hand because the Wall helper adds none.
    Ball("Crate", {0, 0, 19.2f}, false);  // created touching the wall
    // At x = 10.2 the mover is inside both right-hand triggers and far from Left. Within each pair
    // the object created first hears first.
    mover.transform().SetPosition({10.2f, 0, 0});
    Step();
    EXPECT_EQ(log, (Lines{"Left:exit:Mover", "Mover:exit:Left", "RightB:enter:Mover", "Mover:enter:RightB",
                          "RightA:enter:Mover", "Mover:enter:RightA", "Wall:hit:Crate", "Crate:hit:Wall"}));
}

TEST_F(PhysicsTest, ContactsReachTheBodysObjectWhenTheColliderIsOnAChild) {
    Trigger("Zone", {0, 0, 0});
    GameObject& hero = Object("Hero", {5, 0, 0});
    hero.AddComponent<Rigidbody>().SetKinematic(true);
    hero.AddComponent<ContactLog>(&log);
    GameObject& feet = world.CreateObject("Feet", &hero);
    feet.AddComponent<SphereCollider>();
    feet.AddComponent<ContactLog>(&log);
    Step();
    hero.transform().SetPosition({0, 0, 0});
    Step();
    // The zone is told of the object that holds the collider, Feet, and not of the body's owner.
    // On the other side the collider's object hears first, then Hero.
    EXPECT_EQ(log, (Lines{"Zone:enter:Feet", "Feet:enter:Zone", "Hero:enter:Zone"}));
}

// One way of carrying a body along the track. The kinematic flag goes to Ball and has to suit the
// move function; a way that works by velocity ignores the target.
struct Mover {
    const char* name;
    bool kinematic;
    void (*move)(Rigidbody& body, const glm::vec3& to);
};

class TriggerCrossing : public PhysicsTest, public ::testing::WithParamInterface<Mover> {};

TEST_P(TriggerCrossing, EntersOnceAndLeavesOnce) {
    Trigger("Zone", {0, 0, 0}, 1.0f);
    GameObject& ball = Ball("Ball", {-4, 0, 0}, GetParam().kinematic, 0.25f);
    auto& body = *ball.GetComponent<Rigidbody>();
    for (int i = 0; i < 40; ++i) {  // 0.2 units a step from x = -4 to x = 4
        // The ball touches the zone while |x| is below 1 + 0.25 = 1.25. Step i = 20 ends at -4 +
        // 0.2 * 21 = 0.2, well inside, and the last one ends at x = 4, well outside.
        GetParam().move(body, {-4.0f + 0.2f * static_cast<float>(i + 1), 0, 0});
        Step();
        if (i == 20) {
            EXPECT_EQ(log, (Lines{"Zone:enter:Ball", "Ball:enter:Zone"})) << "inside at x = 0.2";
        }
    }
    EXPECT_EQ(log, (Lines{"Zone:enter:Ball", "Ball:enter:Zone", "Zone:exit:Ball", "Ball:exit:Zone"}));
}

INSTANTIATE_TEST_SUITE_P(
    Movers, TriggerCrossing,
    ::testing::Values(Mover{"KinematicMovePosition", true,
                            [](Rigidbody& b, const glm::vec3& to) { b.MovePosition(to); }},
                      Mover{"KinematicTransform", true,
                            [](Rigidbody& b, const glm::vec3& to) { b.transform().SetPosition(to); }},
                      Mover{"DynamicVelocity", false,
                            [](Rigidbody& b, const glm::vec3&) {
                                // 10 units per second times 0.02 s is 0.2 a step, the same track
                                // the two kinematic ways follow.
                                b.SetVelocity({10, 0, 0});
                            }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, TriggerSwitchedOnOverAColliderAlreadyInsideReportsAnEnter) {
    // The laser case: the beam object is activated where a character stands.
    GameObject& beam = Trigger("Beam", {0, 0, 0}, 2.0f);
    // Switched off before Hero exists, so the three steps must log nothing even though the two
    // shapes overlap.
    beam.SetActive(false);
    Ball("Hero", {0.5f, 0, 0}, true);
    Step(3);
    ASSERT_TRUE(log.empty());

    beam.SetActive(true);
    Step();
    EXPECT_EQ(log, (Lines{"Beam:enter:Hero", "Hero:enter:Beam"}));

    log.clear();
    beam.SetActive(false);  // leaving: the exit reaches the one still listening
    beam.SetActive(true);
    Step();
    EXPECT_EQ(log, (Lines{"Hero:exit:Beam", "Beam:enter:Hero", "Hero:enter:Beam"}));

    log.clear();
    // Disabling just the collider leaves the beam's log listening, so both sides hear this exit,
    // unlike after SetActive(false) above.
    beam.GetComponent<Collider>()->SetEnabled(false);
    beam.GetComponent<Collider>()->SetEnabled(true);
    Step();
    EXPECT_EQ(log, (Lines{"Beam:exit:Hero", "Hero:exit:Beam", "Beam:enter:Hero", "Hero:enter:Beam"}));
}

// One way for the hero to drop out of the simulation. The world is passed as well because
// destroying an object goes through it.
struct Leaving {
    const char* name;
    void (*leave)(World& world, GameObject& hero);
};

class LeavingTheSimulation : public PhysicsTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeavingTheSimulation, LeavesEveryTriggerItWasIn) {
    Trigger("ZoneA", {0, 0, 0});
    Trigger("ZoneB", {0.5f, 0, 0});
    GameObject& hero = Ball("Hero", {0.25f, 0, 0}, true);
    Step();
    // Hero overlaps both zones, and each of the two pairs is reported to both sides, which makes
    // four lines.
    ASSERT_EQ(log.size(), 4u);
    log.clear();

    GetParam().leave(world, hero);
    Step();  // a destroyed object goes at the end of the frame
    std::vector<std::string> zoneLines;
    for (const auto& line : log) {
        // Matches the start of the line only, so "Hero:exit:ZoneA" is left out. The hero's own
        // lines depend on whether it can still listen after leaving, so they are not compared.
        if (line.rfind("Zone", 0) == 0) {
            zoneLines.push_back(line);
        }
    }
    EXPECT_EQ(zoneLines, (Lines{"ZoneA:exit:Hero", "ZoneB:exit:Hero"}));
    log.clear();
    Step();
    EXPECT_TRUE(log.empty()) << "no exit twice, no enter again";
}

// In BodyMadeStatic the collider stays enabled and in place, yet the zones must still report an
// exit once the body is off.
INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingTheSimulation,
    ::testing::Values(Leaving{"ColliderDisabled",
                              [](World&, GameObject& o) { o.GetComponent<Collider>()->SetEnabled(false); }},
                      Leaving{"ObjectDeactivated", [](World&, GameObject& o) { o.SetActive(false); }},
                      Leaving{"ObjectDestroyed", [](World& w, GameObject& o) { w.Destroy(o); }},
                      Leaving{"BodyMadeStatic",
                              [](World&, GameObject& o) { o.GetComponent<Rigidbody>()->SetEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, DisablingAColliderDeliversItsExitsAtOnce) {
    Trigger("Zone", {0, 0, 0});
    GameObject& hero = Ball("Hero", {0, 0, 0}, true);
    Step();
    log.clear();
    hero.GetComponent<Collider>()->SetEnabled(false);
    // There is no Step after SetEnabled, so the exits must have been delivered inside that call.
    EXPECT_EQ(log, (Lines{"Zone:exit:Hero", "Hero:exit:Zone"}));
}

// Destroys whatever enters it, at once, as a careless handler would.
class Shredder : public Component, public ContactListener {
  public:
    // DestroyImmediate acts during the callback, whereas World::Destroy waits for the end of the
    // frame. The collider must not be used after this call.
    void OnTriggerEnter(Collider& other) override { world().DestroyImmediate(other.gameObject()); }
};

TEST_F(PhysicsTest, AHandlerMayDestroyTheOtherSideMidDelivery) {
    // The helper has already added a log, so Shredder is the second listener on this object. The
    // enter line is expected ahead of the exits that the destruction causes.
    Trigger("Shredder", {0, 0, 0}).AddComponent<Shredder>();
    Trigger("Zone", {0.2f, 0, 0});
    Ball("Victim", {5, 0, 0}, true);
    // At x = 0.1 the victim overlaps both triggers, so an enter for Zone is due in the same step
    // as the one that destroys it.
    world.Find("Victim")->transform().SetPosition({0.1f, 0, 0});
    Step();
    // A second step would bring out a late or repeated event.
    Step();
    // The victim entered both; the shredder destroyed it during the first
    // enter, so it left the shredder and never got to enter the zone.
    EXPECT_EQ(log, (Lines{"Shredder:enter:Victim", "Shredder:exit:Victim", "Victim:exit:Shredder"}));
    EXPECT_EQ(world.Find("Victim"), nullptr);
}

TEST_F(PhysicsTest, DynamicBodyHittingAWallReportsOneCollisionEnterOnBothSides) {
    Wall("Wall", {0, 0, 0}, {1, 1, 4}).AddComponent<ContactLog>(&log);
    GameObject& ball = Ball("Ball", {-3, 0, 0}, false);
    ball.GetComponent<Rigidbody>()->SetVelocity({5, 0, 0});
    // Contact comes after 2 units, about 0.4 s or 20 steps. The remaining steps must not log the
    // lasting touch again.
    Step(60);
    EXPECT_EQ(log, (Lines{"Wall:hit:Ball", "Ball:hit:Wall"}));
    const Collision& hit = ball.GetComponent<ContactLog>()->lastCollision;
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f) << "points from the wall towards the ball";
    // Close to the approach speed of 5, so it is the speed before the impact and not what is left
    // after it.
    EXPECT_GT(hit.relativeVelocity.x, 4.0f);
    // The wall has a collider but no Rigidbody.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_LT(ball.transform().position().x, -0.5f) << "the wall stops it";
}

TEST_F(PhysicsTest, IgnoredLayersNeitherCollideNorTrigger) {
    physics.IgnoreLayerCollision(2, 4);
    Wall("Wall", {0, 0, 0}, {1, 1, 4}, 2).AddComponent<ContactLog>(&log);
    GameObject& zone = Trigger("Zone", {3, 0, 0});
    zone.SetLayer(2);
    GameObject& ball = Ball("Ghost", {-3, 0, 0}, false);
    ball.SetLayer(4);
    ball.GetComponent<Rigidbody>()->SetVelocity({5, 0, 0});
    // Two seconds at 5 units per second take the ball from x = -3 to about 7, through both the
    // wall and the zone.
    Step(100);
    EXPECT_TRUE(log.empty());
    EXPECT_GT(ball.transform().position().x, 5.0f) << "passed through the wall";
    // Asked with the layers swapped, because the rule holds for the pair in either order.
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(4, 2));
}

}  // namespace
}  // namespace engine::test

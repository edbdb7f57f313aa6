/*
 * Checks ray casts, sphere casts and overlap queries against small scenes whose distances can be
 * worked out by hand. Queries work on the floor plane: x and z decide what is hit, and a ray's hit
 * point keeps the height of its origin. The tests cover collider shapes under rotation, scale and
 * parenting, the order of results, layer and trigger filters, a fixed-size result buffer, and
 * changes made between two queries.
 */
#include <functional>

#include "PhysicsTestWorld.h"
#include "engine/core/MathUtil.h"

namespace engine::test {
namespace {

// One collider set-up and the x at which a ray along +x must meet it. The origin is at x = 0, so
// the same number serves as distance and as the hit point's x.
struct Target {
    const char* name;
    std::function<void(GameObject&)> build;  // on an object placed at (5, 0, 0)
    float expectedDistance;                  // along +x from the origin
};

class RaycastAgainst : public PhysicsTest, public ::testing::WithParamInterface<Target> {};

TEST_P(RaycastAgainst, ReportsTheNearFaceAtTheOriginsHeight) {
    GameObject& target = Object("Target", {5, 0, 0});
    GetParam().build(target);
    const glm::vec3 origin(0, 1.2f, 0);
    RaycastHit hit;
    // The upward part of the direction must not count: distance is measured along the floor. The
    // ray starts at height 1.2, above the top of the unit sphere, and must still hit it.
    ASSERT_TRUE(physics.Raycast(origin, {1, 0.3f, 0}, 20.0f, kAllLayers, &hit));
    EXPECT_NEAR(hit.distance, GetParam().expectedDistance, 1e-3f);
    EXPECT_NEAR(hit.point.x, GetParam().expectedDistance, 1e-3f);
    EXPECT_FLOAT_EQ(hit.point.y, 1.2f);
    EXPECT_NEAR(hit.point.z, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    // In the parented case the collider sits on a child, so the hit reports that child and not the
    // target.
    EXPECT_TRUE(&hit.gameObject() == &target || hit.gameObject().IsDescendantOf(target));
    // The reach ends 0.01 before the face, which shows that the limit itself is respected.
    EXPECT_FALSE(physics.Raycast(origin, {1, 0, 0}, GetParam().expectedDistance - 0.01f)) << "too short";
}

INSTANTIATE_TEST_SUITE_P(
    Footprints, RaycastAgainst,
    ::testing::Values(
        Target{"Box",
               [](GameObject& o) {
                   o.AddComponent<BoxCollider>().SetSize({1, 3, 1});
               },
               4.5f},
        Target{"BoxTurnedAQuarter",
               [](GameObject& o) {
                   o.transform().SetEulerAngles({0, 90, 0});
                   o.AddComponent<BoxCollider>().SetSize({4, 1, 1});  // its length now lies across the ray
               },
               4.5f},
        Target{"BoxScaledWithCenter",
               [](GameObject& o) {
                   o.transform().SetLocalScale({2, 1, 1});
                   auto& box = o.AddComponent<BoxCollider>();
                   // Scale applies to both centre and size: the box is centred at x = 5 + 1 = 6
                   // and is 2 wide, so its near face is at 5.
                   box.SetCenter({0.5f, 0, 0});  // 1 unit in world space
                   box.SetSize({1, 1, 1});
               },
               5.0f},
        Target{"BoxOnAChildOfATurnedParent",
               [](GameObject& o) {
                   GameObject& child = o.world().CreateObject("Part", &o);
                   o.transform().SetEulerAngles({0, 180, 0});
                   // The half turn flips the child's offset, which puts it at 5 - 1 = 4. The
                   // default box is 1 wide, so its face is at 3.5.
                   child.transform().SetLocalPosition({1, 0, 0});  // world (4, 0, 0)
                   child.AddComponent<BoxCollider>();
               },
               3.5f},
        Target{"Sphere", [](GameObject& o) { o.AddComponent<SphereCollider>().SetRadius(1.0f); }, 4.0f},
        Target{"UprightCapsule",
               [](GameObject& o) {
                   auto& c = o.AddComponent<CapsuleCollider>();
                   c.SetRadius(0.5f);
                   // Seen from above, an upright capsule is a disc of its radius, so the height
                   // plays no part in the 4.5.
                   c.SetHeight(2.0f);
               },
               4.5f},
        Target{"CapsuleLyingAlongTheRay",
               [](GameObject& o) {
                   auto& c = o.AddComponent<CapsuleCollider>();
                   c.SetDirection(0);
                   c.SetRadius(0.5f);
                   // The height includes the round ends: half of 3 is 1.5, which puts the tip at 5
                   // - 1.5 = 3.5.
                   c.SetHeight(3.0f);
               },
               3.5f},
        Target{"CapsuleTippedOverByItsObject",
               [](GameObject& o) {
                   // Same outline as the case before, reached by turning the object instead of
                   // choosing another axis.
                   o.transform().SetEulerAngles({0, 0, 90});  // local y now along world x
                   auto& c = o.AddComponent<CapsuleCollider>();
                   c.SetRadius(0.5f);
                   c.SetHeight(3.0f);
               },
               3.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, RaycastTakesTheNearestOfSeveralAndIgnoresWhatItStartsIn) {
    // Far is created before Near, so a result in creation order would fail both checks below.
    Wall("Far", {8, 0, 0});
    Wall("Near", {3, 0, 0});
    // Reaches from x = -1 to 1 around the origin and must appear in neither query.
    Wall("Around", {0, 0, 0}, {2, 1, 2});
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {1, 0, 0}, 20.0f, kAllLayers, &hit));
    EXPECT_EQ(hit.gameObject().name(), "Near");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);

    const auto all = physics.RaycastAll({0, 0, 0}, {1, 0, 0}, 20.0f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject().name(), "Near");
    EXPECT_EQ(all[1].gameObject().name(), "Far");
}

TEST_F(PhysicsTest, RaysFromOnePointSeeEveryChangeBetweenThem) {
    // Rays cast again and again from one origin (as the bot and the scans do) see every change.
    const glm::vec3 eye(0, 1, 0);
    RaycastHit hit;
    // Shares one hit between all the rays and casts them all from the same eye. No Step is taken
    // in this test, so each change must be visible to the very next ray.
    auto nearest = [&](float reach) { return physics.Raycast(eye, {1, 0, 0}, reach, kAllLayers, &hit); };
    Wall("Far", {6, 0, 0});
    ASSERT_TRUE(nearest(10.0f));
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
    GameObject& near = Wall("Near", {3, 0, 0});  // built between two rays
    ASSERT_TRUE(nearest(10.0f));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    near.GetComponent<Collider>()->SetEnabled(false);
    ASSERT_TRUE(nearest(10.0f));
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
    // Starts at z = 5, clear of the ray. The cast that follows is made with the crate present, so
    // the move after it is a change between two rays.
    GameObject& crate = Ball("Crate", {0, 0, 5}, false);
    ASSERT_TRUE(nearest(10.0f));
    crate.GetComponent<Rigidbody>()->SetPosition({2, 0, 0});
    ASSERT_TRUE(nearest(20.0f));
    // The crate's surface is at 2 - 0.5 = 1.5, in front of everything else, so a reach of 1.4 then
    // finds nothing.
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    EXPECT_FALSE(nearest(1.4f));
}

TEST_F(PhysicsTest, SphereCastStopsWhereTheDiscTouches) {
    Wall("Wall", {5, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(physics.SphereCast({0, 0.5f, 0.2f}, 0.5f, {1, 0, 0}, 10.0f, kAllLayers, &hit));
    // The distance is how far the centre travels: the wall's face is at 4.5 and the radius takes
    // off 0.5. The contact point stays on the face itself.
    EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 4.5f, 0.02f);
    EXPECT_FALSE(physics.SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, 3.9f, kAllLayers, &hit));
}

TEST_F(PhysicsTest, LayerMasksAndTheTriggerFlagFilterRaysAndOverlaps) {
    Wall("Glass", {2, 0, 0}, glm::vec3(1.0f), 3);
    // A ray for layer 5 has to pass through Glass on layer 3 to get here.
    Wall("Stone", {5, 0, 0}, glm::vec3(1.0f), 5);
    GameObject& zone = Trigger("Zone", {8, 0, 0}, 0.5f);
    zone.SetLayer(5);
    Step();  // the zone's layer change reaches the simulation at a step

    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {1, 0, 0}, 20.0f, LayerBit(5), &hit));
    EXPECT_EQ(hit.gameObject().name(), "Stone");
    // Starts at x = 6, beyond Stone's far face at 5.5, so the zone is the one thing left on that
    // layer.
    ASSERT_TRUE(physics.Raycast({6, 0, 0}, {1, 0, 0}, 20.0f, LayerBit(5), &hit));
    EXPECT_EQ(hit.gameObject().name(), "Zone");
    EXPECT_FALSE(physics.Raycast({6, 0, 0}, {1, 0, 0}, 20.0f, LayerBit(5), &hit, QueryTriggers::Ignore));
    // Sets the default for calls that give no trigger argument; the call below has the same
    // arguments as the one that found the zone.
    physics.SetQueriesHitTriggers(false);
    EXPECT_FALSE(physics.Raycast({6, 0, 0}, {1, 0, 0}, 20.0f, LayerBit(5), &hit));
    physics.SetQueriesHitTriggers(true);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {1, 0, 0}, 20.0f, LayerBit(7)));

    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) {
            out.push_back(c->gameObject().name());
        }
        return out;
    };
    using Names = std::vector<std::string>;
    // Overlaps come back in creation order, so the lists can be compared directly.
    EXPECT_EQ(names(physics.OverlapSphere({5, 0, 0}, 10.0f)), (Names{"Glass", "Stone", "Zone"}));
    EXPECT_EQ(names(physics.OverlapSphere({5, 0, 0}, 10.0f, LayerBit(5))), (Names{"Stone", "Zone"}));
    EXPECT_EQ(names(physics.OverlapSphere({5, 0, 0}, 10.0f, LayerBit(5), QueryTriggers::Ignore)),
              (Names{"Stone"}));
    EXPECT_EQ(names(physics.OverlapSphere({5, 0, 0}, 10.0f, LayerBit(3) | LayerBit(5))),
              (Names{"Glass", "Stone", "Zone"}));
    // Glass begins at x = 1.5, just within the radius of 1.6. With height counted, a centre at y =
    // 5 would be far out of range.
    EXPECT_EQ(names(physics.OverlapSphere({0, 5, 0}, 1.6f)), (Names{"Glass"})) << "height is ignored";
}

// Twenty-five small crates lie on a grid from 0 to 1.2 in x and z, all within 5 units of its
// middle. One more crate at x = 30 must not be counted.
TEST_F(PhysicsTest, OverlapBufferOfTwentyTakesTwentyOfTwentyFiveAndWritesNoFurther) {
    for (int i = 0; i < 25; ++i) {
        Wall("Crate" + std::to_string(i),
             {0.3f * static_cast<float>(i % 5), 0, 0.3f * static_cast<float>(i / 5)}, glm::vec3(0.2f));
    }
    Wall("Outside", {30, 0, 0});
    Collider* buffer[21];
    // The buffer's own address serves as a marker no real collider can have. It is only compared,
    // never followed.
    Collider* const sentinel = reinterpret_cast<Collider*>(&buffer);
    buffer[20] = sentinel;
    const int count = physics.OverlapSphereNonAlloc({0.6f, 0, 0.6f}, 5.0f, buffer, 20);
    EXPECT_EQ(count, 20);
    EXPECT_EQ(buffer[20], sentinel);
    for (int i = 0; i < count; ++i) {
        // When the buffer is too small, the first ones created are kept, in that order.
        EXPECT_EQ(buffer[i]->gameObject().name(), "Crate" + std::to_string(i));
    }
    EXPECT_EQ(physics.OverlapSphere({0.6f, 0, 0.6f}, 5.0f).size(), 25u);
    // A capacity of zero writes nothing and returns 0.
    EXPECT_EQ(physics.OverlapSphereNonAlloc({0.6f, 0, 0.6f}, 5.0f, buffer, 0), 0);
}

// The door has no body, so the collider must pick up moves and scaling from the transform; a Step
// follows each change. The near face goes from 4.5 to 3 - 0.5 = 2.5, then at triple width to 3 -
// 1.5 = 1.5.
TEST_F(PhysicsTest, StaticGeometryFollowsItsObject) {
    GameObject& door = Wall("Door", {5, 0, 0});
    Step();
    door.transform().SetPosition({3, 0, 0});
    Step();
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {1, 0, 0}, 20.0f, kAllLayers, &hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    door.transform().SetLocalScale({3, 1, 1});
    Step();
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {1, 0, 0}, 20.0f, kAllLayers, &hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
}

}  // namespace
}  // namespace engine::test

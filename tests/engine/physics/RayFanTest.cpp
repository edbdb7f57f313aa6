/*
 * Compares the engine's ray fans with single rays cast by Box2D in the same world. BuildLevel
 * fills a crowded scene, ConeFan makes the directions, CastByBox2D gives the reference answer, and
 * the parameterised test requires collider and distance to match exactly for fans that are
 * ordered, reversed or shuffled. Two smaller tests cover directions with no floor component and
 * the trigger option. Levels come from fixed seeds, and the reference is computed at run time
 * instead of being stored.
 */
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <cmath>
#include <random>

#include "PhysicsTestWorld.h"
#include "engine/core/MathUtil.h"

namespace engine::test {
namespace {

// Box2D's own one-ray-at-a-time cast with a closest-hit rule: what every ray
// of a fan must find, collider for collider and fraction for fraction.
struct ClosestHit : b2RayCastCallback {
    int mask = kAllLayers;
    b2Fixture* fixture = nullptr;
    // Stays 1 when nothing is hit, which makes the reported distance the full reach.
    float fraction = 1.0f;
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float t) override {
        if ((f->GetFilterData().categoryBits & static_cast<unsigned>(mask)) == 0) {
            // To Box2D, -1 means ignore this fixture and carry on with the ray unchanged.
            return -1.0f;
        }
        fixture = f;
        fraction = t;
        // Returning the fraction cuts the ray off at this hit. Box2D reports fixtures in no set
        // order, but from here on only nearer ones can follow, so the last one stored is the
        // closest.
        return t;
    }
};

Collider* CastByBox2D(const PhysicsWorld& physics, const glm::vec3& origin, const glm::vec3& direction,
                      float reach, int mask, float& distance) {
    // The engine's floor plane is x and z, so z becomes Box2D's y and height is dropped.
    const b2Vec2 from(origin.x, origin.z);
    const b2Vec2 d(direction.x, direction.z);
    // The direction needs a part along the floor, or this divides by zero.
    const b2Vec2 unit = (1.0f / d.Length()) * d;
    ClosestHit cb;
    cb.mask = mask;
    physics.box2dWorld().RayCast(&cb, from, from + reach * unit);
    distance = cb.fraction * reach;
    // Relies on fixtures in this world keeping their Collider's address in the user data.
    return cb.fixture == nullptr ? nullptr : reinterpret_cast<Collider*>(cb.fixture->GetUserData().pointer);
}

// The fan a vision cone casts: `rays` + 1 rays over `angle` degrees, turning with the local angle.
std::vector<glm::vec3> ConeFan(float yaw, float angle, int rays) {
    std::vector<glm::vec3> out;
    const glm::quat rotation = math::EulerDegrees(0.0f, yaw, 0.0f);
    for (int i = 0; i <= rays; ++i) {
        // Spreads the rays evenly about the centre: 90 degrees with 45 rays runs from -45 to +45
        // in steps of 2, which makes 46 directions. The count must be at least 1 because it is the
        // divisor. Angle 0 points along +z before the yaw is applied.
        const float a = glm::radians(angle * static_cast<float>(i) / static_cast<float>(rays) - angle * 0.5f);
        out.push_back(rotation * glm::vec3(std::sin(a), 0.0f, std::cos(a)));
    }
    return out;
}

// The shape of one fan and the order in which its rays are handed over.
struct FanCase {
    const char* name;
    float angle;  // degrees; 360 repeats the first ray at the end
    int rays;
    bool reversed;   // turning the other way round
    bool scattered;  // in no order at all (cast one at a time)
    float reach;
};

class RayFanMatchesBox2D : public PhysicsTest, public ::testing::WithParamInterface<FanCase> {
  protected:
    // Fans are cast with this layer's bit alone. Every ninth block goes on the other layer, so
    // ignoring the mask would give wrong colliders.
    static constexpr int kBlockLayer = 4;
    static constexpr int kOtherLayer = 6;

    // Turned boxes, thin walls, spheres and capsules, a few on a layer the fans do not see.
    void BuildLevel(unsigned seed) {
        // The seed makes the level repeat from run to run. The standard leaves the distributions'
        // exact output to the library, so nothing here may rest on particular coordinates.
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> place(-12.0f, 12.0f);
        std::uniform_real_distribution<float> size(0.1f, 4.0f);
        std::uniform_real_distribution<float> yaw(0.0f, 360.0f);
        for (int i = 0; i < 80; ++i) {
            GameObject& o = Object("Block" + std::to_string(i), {place(rng), 0, place(rng)},
                                   i % 9 == 0 ? kOtherLayer : kBlockLayer);
            o.transform().SetEulerAngles({0, yaw(rng), 0});
            // Remainders 2 and 3 both fall to the default, so half of the 80 blocks are boxes.
            switch (i % 4) {
                case 0:
                    o.AddComponent<SphereCollider>().SetRadius(size(rng) * 0.3f);
                    break;
                case 1: {
                    auto& c = o.AddComponent<CapsuleCollider>();
                    c.SetDirection(0);
                    c.SetRadius(0.3f);
                    // At least 0.7, more than the two radii of 0.3 together, so there is always a
                    // straight part between the round ends.
                    c.SetHeight(size(rng) + 0.6f);
                    break;
                }
                default:
                    // Halving the depth gives walls down to 0.05 thick, which a ray can easily
                    // meet end on.
                    o.AddComponent<BoxCollider>().SetSize({size(rng), 2.0f, size(rng) * 0.5f});
            }
        }
        // Covers x from -0.3 to 0.7 and z from -0.3 to 0.5. The first two fans depend on these
        // numbers: (0.2, 0.1) is its centre and x = 0.7 its right edge.
        Wall("AroundTheOrigin", {0.2f, 0, 0.1f}, {1.0f, 2.0f, 0.8f}, kBlockLayer);
        Step();
    }

    std::vector<glm::vec3> Directions(float yaw) const {
        const FanCase& c = GetParam();
        std::vector<glm::vec3> fan = ConeFan(yaw, c.angle, c.rays);
        if (c.reversed) {
            std::reverse(fan.begin(), fan.end());
        }
        if (c.scattered) {
            // A new generator with a fixed seed each time, so the order is the same in every fan
            // of a case.
            std::shuffle(fan.begin(), fan.end(), std::mt19937(5));
        }
        return fan;
    }
};

TEST_P(RayFanMatchesBox2D, EveryRayFindsTheSameColliderAtTheSameDistance) {
    BuildLevel(3);
    const int mask = LayerBit(kBlockLayer);
    const float reach = GetParam().reach;
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> place(-10.0f, 10.0f);
    std::uniform_real_distribution<float> yaw(0.0f, 360.0f);
    int hits = 0;
    int rays = 0;
    for (int fan = 0; fan < 40; ++fan) {
        // The first fans start inside and on the edge of a box.
        const glm::vec3 origin = fan == 0   ? glm::vec3(0.2f, 1, 0.1f)
                                 : fan == 1 ? glm::vec3(0.7f, 1, 0.1f)
                                            : glm::vec3(place(rng), 1, place(rng));
        const std::vector<glm::vec3> directions = Directions(yaw(rng));
        // One slot per direction: result i belongs to ray i, in whatever order the rays were
        // given.
        std::vector<RaycastHit> found(directions.size());
        std::vector<glm::vec3> ends(directions.size());
        physics.RaycastFan(origin, directions, reach, found, mask);
        physics.RaycastFanEnds(origin, directions, reach, ends, mask);
        for (std::size_t i = 0; i < directions.size(); ++i) {
            ++rays;
            float distance = 0.0f;
            Collider* expected = CastByBox2D(physics, origin, directions[i], reach, mask, distance);
            ASSERT_EQ(found[i].collider, expected) << "fan " << fan << ", ray " << i;
            RaycastHit single;
            // The single cast checks the engine's other path as well, and supplies the point,
            // normal and body the fan is compared with below.
            const bool singleHit = physics.Raycast(origin, directions[i], reach, mask, &single);
            ASSERT_EQ(singleHit, expected != nullptr) << "fan " << fan << ", ray " << i;
            if (expected == nullptr) {
                // On a miss the end lies at full reach. This formula works because ConeFan gives
                // directions of length 1.
                EXPECT_EQ(ends[i], origin + directions[i] * reach);
                continue;
            }
            ++hits;
            // Exact equality is intended: the fan must arrive at the same float as fraction times
            // reach, with no tolerance.
            EXPECT_EQ(found[i].distance, distance) << "fan " << fan << ", ray " << i;
            EXPECT_EQ(found[i].point, single.point);
            EXPECT_EQ(found[i].normal, single.normal);
            EXPECT_EQ(found[i].rigidbody, single.rigidbody);
            EXPECT_EQ(ends[i], found[i].point);
        }
    }
    // If nearly all rays missed, the comparisons above would pass while proving little.
    EXPECT_GT(hits, rays / 4) << "the level is meant to be crowded";
}

// The cases vary spread, density and order. FullCircle steps by 360 / 72 = 5 degrees; OneRay has
// an angle of 0 and so casts two equal rays, since a fan has one more direction than its count.
INSTANTIATE_TEST_SUITE_P(Fans, RayFanMatchesBox2D,
                         ::testing::Values(FanCase{"GuardCone", 90.0f, 45, false, false, 5.0f},
                                           FanCase{"WideAttackZone", 220.0f, 55, false, false, 1.5f},
                                           FanCase{"FullCircle", 360.0f, 72, false, false, 4.0f},
                                           FanCase{"TurningTheOtherWay", 90.0f, 91, true, false, 8.0f},
                                           FanCase{"InNoOrder", 120.0f, 60, false, true, 6.0f},
                                           FanCase{"OneRay", 0.0f, 1, false, false, 30.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, FanRaysWithoutAFloorDirectionHitNothingAndTheOthersStillDo) {
    Wall("Ahead", {0, 0, 3});
    Wall("Right", {3, 0, 0});
    // The second direction is straight up and the last is zero. The useless ones sit between and
    // after good ones, to show that they do not disturb their neighbours.
    const std::vector<glm::vec3> directions{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}};
    std::vector<RaycastHit> hits(directions.size());
    // The return value counts the rays that hit, not the rays cast.
    EXPECT_EQ(physics.RaycastFan({0, 0, 0}, directions, 10.0f, hits), 2);
    ASSERT_NE(hits[0].collider, nullptr);
    EXPECT_EQ(hits[0].gameObject().name(), "Ahead");
    EXPECT_EQ(hits[1].collider, nullptr);
    ASSERT_NE(hits[2].collider, nullptr);
    EXPECT_EQ(hits[2].gameObject().name(), "Right");
    EXPECT_EQ(hits[3].collider, nullptr);
    EXPECT_EQ(physics.RaycastFan({0, 0, 0}, directions, 0.0f, hits), 0) << "no reach";
}

TEST_F(PhysicsTest, FanSeesTriggersOnlyWhenAskedTo) {
    Trigger("Zone", {0, 0, 3}, 0.5f);
    Wall("Behind", {0, 0, 6});
    // Five rays at -5, -2.5, 0, 2.5 and 5 degrees, so index 2 points straight along +z, through
    // the zone and on to the wall.
    const std::vector<glm::vec3> fan = ConeFan(0.0f, 10.0f, 4);
    std::vector<RaycastHit> hits(fan.size());
    physics.RaycastFan({0, 0, 0}, fan, 10.0f, hits, kAllLayers, QueryTriggers::Collide);
    EXPECT_EQ(hits[2].gameObject().name(), "Zone");
    // Reuses the same results, so the second call has to overwrite the zone with what lies behind
    // it.
    physics.RaycastFan({0, 0, 0}, fan, 10.0f, hits, kAllLayers, QueryTriggers::Ignore);
    EXPECT_EQ(hits[2].gameObject().name(), "Behind");
}

}  // namespace
}  // namespace engine::test

/*
 * Checks the geometry under the game objects: world and local poses through parents, world
 * rotations kept between calls, and the angle helpers in math. The last test covers Event and
 * Callback. Poses are compared within a small tolerance, but kept rotations must match a fresh
 * calculation bit for bit.
 */
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/MathUtil.h"
#include "engine/core/World.h"

namespace engine {
namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, WorldAndLocalThroughAParent) {
    World world;
    GameObject& parent = world.CreateObject("p");
    parent.transform().SetPosition({1, 0, 1});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = world.CreateObject("c", &parent);
    child.transform().SetLocalPosition({0, 0, 1});

    // Yaw 90 turns +z to +x; scale 2 doubles the offset.
    ExpectNear(child.transform().position(), {3, 0, 1});
    ExpectNear(child.transform().forward(), {1, 0, 0});
    // The way back from world to local: subtracting the parent's position leaves (2, 0, 0),
    // undoing the yaw gives (0, 0, 2), and dividing by the scale gives (0, 0, 1).
    ExpectNear(parent.transform().InverseTransformPoint({3, 0, 1}), {0, 0, 1});

    child.transform().SetPosition({1, 0, 5});
    ExpectNear(child.transform().position(), {1, 0, 5});

    // Reparenting keeps the world pose by default.
    const glm::vec3 before = child.transform().position();
    child.SetParent(nullptr);
    ExpectNear(child.transform().position(), before);
    // The child had no rotation of its own; the 90 degrees came from the parent and must now be
    // held in its local rotation.
    ExpectNear(child.transform().eulerAngles(), {0, 90, 0});
}

// World rotations are kept between calls; after each change, asked again, they must be exactly
// the normalised product of the local rotations down the chain, as a fresh walk gives it.
TEST(Transform, KeptWorldRotationFollowsEveryChangeUpTheChain) {
    World world;
    GameObject& top = world.CreateObject("top");
    GameObject& middle = world.CreateObject("middle", &top);
    GameObject& other = world.CreateObject("other");
    GameObject& leaf = world.CreateObject("leaf", &middle);
    top.transform().SetLocalEulerAngles({10, 20, 30});
    middle.transform().SetLocalEulerAngles({0, 45, 0});
    other.transform().SetLocalEulerAngles({0, -70, 5});
    leaf.transform().SetLocalEulerAngles({5, 0, 15});

    // From the top down, as the walk multiplies.
    const std::function<glm::quat(const Transform&)> plain = [&plain](const Transform& t) {
        const Transform* p = t.parent();
        // Multiplication order and the normalising at each level affect the last bits, so this
        // must mirror the real calculation. The topmost local rotation is returned as it is,
        // without normalising.
        return p == nullptr ? t.localRotation() : glm::normalize(plain(*p) * t.localRotation());
    };
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes build on each other: "new parent turned" reaches the leaf only because the entry
    // before it moved the leaf under `other`. Reordering them changes what is tested.
    const Change changes[] = {
        {"nothing", [] {}},
        {"top turned",
         [&] {
             top.transform().SetLocalEulerAngles({0, 80, 0});
         }},
        {"middle rotated about itself",
         [&] {
             middle.transform().Rotate({0, 0, 25});
         }},
        {"middle given a world rotation",
         [&] {
             middle.transform().SetEulerAngles({30, 0, 0});
         }},
        {"top moved only",
         [&] {
             top.transform().SetLocalPosition({3, 0, 1});
         }},
        {"leaf re-parented", [&] { leaf.SetParent(&other); }},
        {"new parent turned", [&] { other.transform().SetLocalRotation(glm::quat(0.5f, 0.5f, 0.5f, 0.5f)); }},
        {"leaf looks at a point",
         [&] {
             leaf.transform().LookAt({4, 1, -2});
         }},
        {"leaf to the top", [&] { leaf.SetParent(nullptr); }},
    };
    for (const Change& change : changes) {
        (void)leaf.transform().rotation();  // kept from before the change
        // The rotation was read just before, so a value is already kept. A change that failed to
        // invalidate it would show up as a stale result in the next read.
        change.apply();
        const glm::quat kept = leaf.transform().rotation();
        const glm::quat fresh = plain(leaf.transform());
        // Compares bytes, not values within a tolerance, so even a difference in the last bit or
        // in the sign of a zero fails.
        EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof(glm::quat)), 0) << change.name;
        ExpectNear(leaf.transform().forward(), fresh * math::Forward);
    }
}

TEST(Math, EulerRoundTripAndHelpers) {
    const glm::vec3 cases[] = {{0, 0, 0}, {0, 90, 0}, {30, 45, 10}, {0, 270, 0}, {350, 10, 5}};
    for (const glm::vec3& e : cases) {
        // Angles come back in the range they were given: 270 must return as 270, not as -90. The
        // tolerance is wider because the trip through a quaternion loses some precision.
        ExpectNear(math::ToEulerDegrees(math::EulerDegrees(e)), e, 1e-2f);
    }
    ExpectNear(math::LookRotation({1, 0, 0}) * math::Forward, {1, 0, 0});
    // A zero vector has no direction; the result then faces +z instead of yielding NaN.
    ExpectNear(math::LookRotation({0, 0, 0}) * math::Forward, {0, 0, 1});
    EXPECT_NEAR(math::Angle({1, 0, 0}, {0, 0, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(math::SignedAngle({0, 0, 1}, {1, 0, 0}, math::Up), 90.0f, 1e-4f);
    EXPECT_NEAR(math::YawDegrees({1, 0, 0}), 90.0f, 1e-4f);
    // Takes the short way across 360: from 350 to 10 is +20, not -340.
    EXPECT_NEAR(math::DeltaAngle(350, 10), 20.0f, 1e-4f);
}

TEST(Events, UnsubscribeDuringRaiseAndOneShotSlot) {
    Event<int> ev;
    int sum = 0;
    // Declared before the first listener, which captures it by reference; the real id is filled in
    // once the second listener has been subscribed.
    SubscriptionId second = 0;
    ev.Subscribe([&](int v) {
        sum += v;
        ev.Unsubscribe(second);
    });
    second = ev.Subscribe([&](int v) { sum += 100 * v; });
    ev.Raise(1);
    EXPECT_EQ(sum, 1) << "a listener removed during the raise is skipped";
    // The first listener unsubscribes the same id again here, so removing an id that is already
    // gone must do no harm. The sum grows by 1, not by 101.
    ev.Raise(1);
    EXPECT_EQ(sum, 2);

    Callback<> slot;
    int a = 0;
    int b = 0;
    slot.Set([&] { ++a; });
    // Replaces the earlier function instead of adding to it, so `a` stays 0.
    slot.Set([&] { ++b; });
    EXPECT_TRUE(slot.Run());
    // Running empties the slot, and the return value tells whether there was anything to run.
    EXPECT_FALSE(slot.Run());
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

}  // namespace
}  // namespace engine

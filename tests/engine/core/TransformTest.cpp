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
    ExpectNear(parent.transform().InverseTransformPoint({3, 0, 1}), {0, 0, 1});

    child.transform().SetPosition({1, 0, 5});
    ExpectNear(child.transform().position(), {1, 0, 5});

    // Reparenting keeps the world pose by default.
    const glm::vec3 before = child.transform().position();
    child.SetParent(nullptr);
    ExpectNear(child.transform().position(), before);
    ExpectNear(child.transform().eulerAngles(), {0, 90, 0});
}

TEST(Math, EulerRoundTripAndHelpers) {
    const glm::vec3 cases[] = {{0, 0, 0}, {0, 90, 0}, {30, 45, 10}, {0, 270, 0}, {350, 10, 5}};
    for (const glm::vec3& e : cases) {
        ExpectNear(math::ToEulerDegrees(math::EulerDegrees(e)), e, 1e-2f);
    }
    ExpectNear(math::LookRotation({1, 0, 0}) * math::Forward, {1, 0, 0});
    ExpectNear(math::LookRotation({0, 0, 0}) * math::Forward, {0, 0, 1});
    EXPECT_NEAR(math::Angle({1, 0, 0}, {0, 0, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(math::SignedAngle({0, 0, 1}, {1, 0, 0}, math::Up), 90.0f, 1e-4f);
    EXPECT_NEAR(math::YawDegrees({1, 0, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(math::DeltaAngle(350, 10), 20.0f, 1e-4f);
}

TEST(Events, UnsubscribeDuringRaiseAndOneShotSlot) {
    Event<int> ev;
    int sum = 0;
    SubscriptionId second = 0;
    ev.Subscribe([&](int v) {
        sum += v;
        ev.Unsubscribe(second);
    });
    second = ev.Subscribe([&](int v) { sum += 100 * v; });
    ev.Raise(1);
    EXPECT_EQ(sum, 1) << "a listener removed during the raise is skipped";
    ev.Raise(1);
    EXPECT_EQ(sum, 2);

    Callback<> slot;
    int a = 0;
    int b = 0;
    slot.Set([&] { ++a; });
    slot.Set([&] { ++b; });
    EXPECT_TRUE(slot.Run());
    EXPECT_FALSE(slot.Run());
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

}  // namespace
}  // namespace engine

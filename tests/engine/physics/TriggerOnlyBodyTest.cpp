#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// A moving trigger volume (a bullet, a hit zone) is a dynamic body whose only
// collider is a trigger; it must simulate like any other body.
TEST(TriggerOnlyBody, SimulatesAndMoves) {
    World world;
    world.AddService<PhysicsWorld>();
    GameObject& zone = world.CreateObject("zone");
    auto& body = zone.AddComponent<Rigidbody>();
    zone.AddComponent<SphereCollider>().SetTrigger(true);
    body.SetVelocity({1.0f, 0.0f, 0.0f});
    for (int i = 0; i < 50; ++i) {
        world.Frame(0.02f);
    }
    EXPECT_GT(zone.transform().position().x, 0.5f);
}

}  // namespace
}  // namespace engine

/*
 * Gives the physics tests a fixture with a fresh world, helpers that place walls, triggers and
 * balls in it, and a component that records contacts as text. Tests build a scene with the
 * helpers, advance it with Step and then read the log, transforms or velocities. Trigger and Ball
 * attach a ContactLog that writes to the fixture's one shared list, so the order of lines is the
 * order of delivery across objects.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::test {

// Writes "<own object>:<event>:<other object>" for every contact it hears.
class ContactLog : public Component, public ContactListener {
  public:
    // The list is borrowed and must outlive this component.
    explicit ContactLog(std::vector<std::string>* lines) : _lines(lines) {}
    void OnTriggerEnter(Collider& other) override { Add("enter", other); }
    void OnTriggerExit(Collider& other) override { Add("exit", other); }
    void OnCollisionEnter(const Collision& c) override {
        Add("hit", *c.collider);
        // A copy, so a test can read it after the callback; a later hit overwrites it. The
        // pointers inside are no use once the other object is gone.
        lastCollision = c;
    }
    Collision lastCollision;

  private:
    void Add(const char* what, Collider& other) {
        _lines->push_back(gameObject().name() + ":" + what + ":" + other.gameObject().name());
    }
    std::vector<std::string>* _lines;
};

class PhysicsTest : public ::testing::Test {
  protected:
    // Seconds per step, so 50 steps make one second; distances in the tests are worked out from
    // this.
    static constexpr float kStep = 0.02f;

    std::vector<std::string> log;  // outlives the world: its teardown still delivers exits
    World world;
    // Initialised from world, so it has to be declared after it.
    PhysicsWorld& physics = world.AddService<PhysicsWorld>();

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            world.Frame(kStep);
        }
    }
    GameObject& Object(const std::string& name, const glm::vec3& position, int layer = 0) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(position);
        o.SetLayer(layer);
        return o;
    }
    // Has no Rigidbody, so it is static, and no log: a test that wants its hits adds a ContactLog.
    GameObject& Wall(const std::string& name, const glm::vec3& position,
                     const glm::vec3& size = glm::vec3(1.0f), int layer = 0) {
        GameObject& o = Object(name, position, layer);
        o.AddComponent<BoxCollider>().SetSize(size);
        return o;
    }
    // Has no Rigidbody either, so its contacts come from bodies that move into it or are already
    // there.
    GameObject& Trigger(const std::string& name, const glm::vec3& position, float radius = 1.0f) {
        GameObject& o = Object(name, position);
        auto& s = o.AddComponent<SphereCollider>();
        s.SetRadius(radius);
        s.SetTrigger(true);
        o.AddComponent<ContactLog>(&log);
        return o;
    }
    // A body with a sphere collider and a contact log.
    GameObject& Ball(const std::string& name, const glm::vec3& position, bool kinematic,
                     float radius = 0.5f) {
        GameObject& o = Object(name, position);
        o.AddComponent<SphereCollider>().SetRadius(radius);
        o.AddComponent<Rigidbody>().SetKinematic(kinematic);
        o.AddComponent<ContactLog>(&log);
        return o;
    }
};

}  // namespace engine::test

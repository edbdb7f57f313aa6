#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include <box2d/b2_collision.h>
#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/physics/ContactPair.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

class Collider;
class ContactListener;
class GameObject;
class Rigidbody;
class RayFan;
class SimulationCallbacks;

// The physics service (world.AddService<PhysicsWorld>()): simulates the
// floor plane and answers queries. Each physics step (FixedStep, after the
// components' FixedUpdate):
//   1. bodies whose transform was moved by code are placed there; kinematic
//      bodies get the velocity that takes them to their MovePosition target;
//      colliders whose object moved, changed layer, material or shape follow;
//   2. one simulation step without gravity (the floor plane has none);
//   3. dynamic bodies' floor position and yaw are written to their transforms;
//   4. the contacts of the step are delivered to ContactListener components,
//      in this order: trigger exits, then trigger enters, then collision
//      enters; within each group by pair (the earlier-created collider of the
//      pair first, then by the later one); for each pair the earlier-created
//      collider's side hears first (its object, then its body's object when
//      that is another object), then the other side.
// Triggers report against any collider that is not static geometry itself
// (at least one of the two belongs to a Rigidbody, kinematic included) and
// whose layer the collision matrix lets it meet. A trigger that appears over
// a collider already inside (enabled, activated, moved there) reports an
// enter at the next step. A collider leaving the simulation (disabled,
// deactivated, destroyed) delivers its trigger exits at once; its solid
// contacts end silently.
class PhysicsWorld : public Subsystem {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    int Order() const override { return 0; }
    void FixedStep(World& world, float step) override;

    // ---- collision matrix (all layers meet unless told otherwise) ----------
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Gravity along the height axis, for code that reasons about falling
    // (height is not simulated).
    const glm::vec3& gravity() const { return _gravity; }
    void SetGravity(const glm::vec3& gravity) { _gravity = gravity; }
    bool queriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) {
        _queriesHitTriggers = hit;
        ++_triggerRuleVersion;
    }

    // ---- queries ----------------------------------------------------------
    // Points are 3D; the height is ignored, directions are flattened onto the
    // floor and distances measured there. Hit points come back at the height
    // of the origin. A cast starting inside a collider does not hit it.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 int layerMask = kAllLayers, RaycastHit* hit = nullptr,
                 QueryTriggers triggers = QueryTriggers::UseGlobal) const;
    // Rays from one origin, all at most maxDistance long (the fan a vision cone
    // draws): hits[i] is what Raycast(origin, directions[i], ...) reports, with
    // a null collider where ray i hits nothing. Far cheaper than casting the
    // rays one by one (see RayFan). hits must be as long as directions.
    // Returns how many rays hit.
    int RaycastFan(const glm::vec3& origin, std::span<const glm::vec3> directions, float maxDistance,
                   std::span<RaycastHit> hits, int layerMask = kAllLayers,
                   QueryTriggers triggers = QueryTriggers::UseGlobal) const;
    // The same fan, reporting only where each ray ends: at its hit point (as
    // RaycastHit::point), or at origin + direction * maxDistance where it hits
    // nothing. That is the outline a vision cone draws, without the cost of
    // whole hit records. ends must be as long as directions.
    int RaycastFanEnds(const glm::vec3& origin, std::span<const glm::vec3> directions, float maxDistance,
                       std::span<glm::vec3> ends, int layerMask = kAllLayers,
                       QueryTriggers triggers = QueryTriggers::UseGlobal) const;
    // Every collider on the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       int layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::UseGlobal) const;
    // A disc swept along the direction; the nearest collider it touches.
    bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                    int layerMask = kAllLayers, RaycastHit* hit = nullptr,
                    QueryTriggers triggers = QueryTriggers::UseGlobal) const;
    // Colliders whose footprint overlaps the disc, in creation order.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::UseGlobal) const;
    // The same into a caller's buffer: writes at most `capacity` entries (the
    // earliest-created colliders) and returns how many it wrote.
    int OverlapSphereNonAlloc(const glm::vec3& center, float radius, Collider** results, int capacity,
                              int layerMask = kAllLayers,
                              QueryTriggers triggers = QueryTriggers::UseGlobal) const;

    // Changes whenever a collider on one of the mask's layers is added,
    // removed, reshaped, moved (a static one by its object, a body's by the
    // simulation or by code) or moved to another layer, and when the trigger
    // rule of queries changes: while it stays the same, the same query gives
    // the same answer. Vision cones keep their drawing while it does.
    std::uint64_t GeometryVersion(int layerMask) const;

    // The Box2D world under the simulation, for measurements and checks that
    // compare against the library's own queries. Not for gameplay code.
    const b2World& box2dWorld() const { return *_world; }

  private:
    friend class Collider;
    friend class Rigidbody;
    struct ContactEvent;

    // Called by the components.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void RebuildCollider(Collider& collider);
    void ApplyMaterial(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void ApplyMass(Rigidbody& body);
    void ApplyBodyType(Rigidbody& body);
    void PlaceBodyFromTransform(Rigidbody& body);

    // Step stages.
    void SyncBodies(float step);
    void SyncColliders();
    void WriteBackBodies();
    void CollectTriggerEvents(std::vector<ContactEvent>& events) const;
    void CollectCollisionEvents(std::vector<ContactEvent>& events);
    void Deliver(const std::vector<ContactEvent>& events);
    void Notify(Collider& self, const std::function<void(ContactListener&)>& call) const;

    // Fixtures.
    Rigidbody* FindBodyFor(const Collider& collider) const;
    void BuildFixtures(Collider& collider);
    void DestroyFixtures(Collider& collider);
    void ApplyFilter(Collider& collider);
    bool TriggersCanMeet(const Collider& a, const Collider& b) const;
    bool HitsTriggers(QueryTriggers triggers) const;
    void CollectOverlaps(const glm::vec3& center, float radius, int layerMask, QueryTriggers triggers) const;

    std::unique_ptr<SimulationCallbacks> _callbacks;
    std::unique_ptr<b2World> _world;
    std::vector<Collider*> _colliders;  // simulated, by serial
    std::vector<Rigidbody*> _bodies;    // simulated, by serial
    std::uint64_t _nextSerial = 1;
    std::array<std::uint16_t, kPhysicsLayerCount> _layerMasks{};
    glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
    bool _queriesHitTriggers = true;
    std::vector<ContactPair> _triggerPairs;    // sorted; pairs whose enter was delivered
    std::vector<ContactPair> _collisionPairs;  // sorted; solid pairs touching
    mutable std::vector<Collider*> _overlapScratch;

    void GeometryChanged(int layer) { ++_layerVersions[static_cast<std::size_t>(layer)]; }
    void BodyMoved(const b2Body& body);

    std::array<std::uint64_t, kPhysicsLayerCount> _layerVersions{};
    std::uint64_t _triggerRuleVersion = 0;
    // RaycastFan's scratch, kept so the cones' fans allocate nothing.
    mutable std::unique_ptr<RayFan> _rayFan;
};

}  // namespace engine

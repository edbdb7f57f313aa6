/*
 * Runs a Box2D world in the floor plane for the engine's colliders and rigidbodies. A fixed step
 * pushes transforms, layers and materials into the simulation, steps it, writes body poses back,
 * then compares the contacts found with the pairs already recorded to decide which events
 * listeners get. Colliders, bodies and contact pairs are kept sorted by creation serial, which
 * makes the order of work and delivery repeatable. Fixtures point back to their collider, and a
 * Rigidbody's simulation body to its Rigidbody. Changes in ownership or shape rebuild a collider's
 * fixtures.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/FloorPlane.h"
#include "engine/physics/Footprint.h"
#include "engine/physics/RayFan.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SimulationCallbacks.h"

namespace engine {

namespace fp = floor_plane;

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Reads back the collider address that BuildFixtures() stores in the fixture's user data.
Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// Orders the two by serial, so a contact gives the same pair whichever side reports it: sx = 7 and
// sy = 3 give low 3, high 7 and y as a.
ContactPair MakePair(Collider* x, Collider* y, std::uint64_t sx, std::uint64_t sy) {
    return sx < sy ? ContactPair{sx, sy, x, y} : ContactPair{sy, sx, y, x};
}

// Floor pose of an object from its world matrix (scale does not disturb the yaw).
fp::Pose PoseOfMatrix(const glm::mat4& m) {
    const glm::vec3 forward(m[2]);
    float yaw = 0.0f;
    if (std::abs(forward.x) + std::abs(forward.z) > 1e-6f) {
        yaw = std::atan2(forward.x, forward.z);
    } else {
        // Forward is vertical here, so the right axis supplies the yaw, as in fp::YawOf().
        yaw = std::atan2(-m[0][2], m[0][0]);
    }
    return {{m[3].x, m[3].z}, fp::AngleFromYaw(yaw)};
}

// Brings an angle into the range from -pi to pi. For 1.5 pi: adding pi gives 2.5 pi, the remainder
// is 0.5 pi, and the result is -0.5 pi. fmod keeps the sign of its input, hence the correction for
// negative remainders.
float WrapAngle(float a) {
    constexpr float kPi = 3.14159265358979f;
    a = std::fmod(a + kPi, 2.0f * kPi);
    return (a < 0.0f ? a + 2.0f * kPi : a) - kPi;
}

// The vector must be sorted, as Insert() and Erase() keep it; the search is binary.
bool Contains(const std::vector<ContactPair>& pairs, const ContactPair& p) {
    return std::binary_search(pairs.begin(), pairs.end(), p);
}

// Keeps the vector sorted and free of duplicates. False means the pair was already there, which
// Deliver() takes as a reason to skip the event.
bool Insert(std::vector<ContactPair>& pairs, const ContactPair& p) {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), p);
    if (it != pairs.end() && *it == p) {
        return false;
    }
    pairs.insert(it, p);
    return true;
}

bool Erase(std::vector<ContactPair>& pairs, const ContactPair& p) {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), p);
    if (it == pairs.end() || !(*it == p)) {
        return false;
    }
    pairs.erase(it);
    return true;
}

}  // namespace

// One contact of a step waiting for delivery. Handles, not pointers: an
// earlier handler may destroy either side.
struct PhysicsWorld::ContactEvent {
    enum class Kind { TriggerExit, TriggerEnter, CollisionEnter };
    Kind kind;
    ContactPair pair;
    Ref<Collider> a;
    Ref<Collider> b;
    b2Vec2 point{0.0f, 0.0f};
    b2Vec2 normal{0.0f, 0.0f};            // from a towards b
    b2Vec2 relativeVelocity{0.0f, 0.0f};  // a's minus b's
};

// Gravity is zero because the simulated plane is the horizontal floor.
PhysicsWorld::PhysicsWorld()
    : _callbacks(std::make_unique<SimulationCallbacks>()),
      _world(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))),
      _rayFan(std::make_unique<RayFan>()) {
    // All 16 bits set: at the start every layer collides with every layer.
    _layerMasks.fill(0xFFFF);
    // Box2D keeps just the raw pointers, so _callbacks has to stay alive for as long as the world
    // steps.
    _world->SetContactFilter(_callbacks.get());
    _world->SetContactListener(_callbacks.get());
}

PhysicsWorld::~PhysicsWorld() {
    // Components outliving the service must not reach back into it.
    for (Collider* c : _colliders) {
        // With _physics null, a later setter or OnDisable() of the collider skips the service.
        c->_physics = nullptr;
        c->_fixtures.clear();
        c->_staticBody = nullptr;
        c->_attached = nullptr;
    }
    for (Rigidbody* rb : _bodies) {
        rb->_physics = nullptr;
        rb->_body = nullptr;
    }
}

// ---- the step ----------------------------------------------------------------

void PhysicsWorld::FixedStep(World& world, float step) {
    (void)world;
    _callbacks->Clear();
    // Bodies go first because SyncColliders() measures an attached collider against its body's
    // simulation pose; with an old pose, a body moved by code would look like a changed shape and
    // cause a rebuild.
    SyncBodies(step);
    SyncColliders();
    _world->Step(step, kVelocityIterations, kPositionIterations);
    WriteBackBodies();
    std::vector<ContactEvent> events;
    CollectTriggerEvents(events);
    CollectCollisionEvents(events);
    // Delivery comes last, when Box2D is no longer locked by its step and transforms hold the new
    // poses, so handlers may add or remove bodies and colliders.
    Deliver(events);
}

void PhysicsWorld::SyncBodies(float step) {
    for (Rigidbody* rb : _bodies) {
        b2Body* body = rb->_body;
        const Transform& t = rb->transform();
        const glm::vec3 p = t.position();
        const glm::quat q = t.rotation();
        // A mismatch means the transform changed since the last sync, so the body is moved there
        // directly. It is woken because a sleeping body would sit out the step.
        if (p != rb->_syncedPosition || q != rb->_syncedRotation) {
            const fp::Pose pose = fp::PoseOf(p, q);
            body->SetTransform(pose.position, pose.angle);
            body->SetAwake(true);
            rb->_syncedPosition = p;
            rb->_syncedRotation = q;
        }
        const bool moving = rb->_movePosition || rb->_moveRotation;
        // A kinematic body is given the velocity that covers the way to its target in one step, so
        // Box2D sees it moving and it can push dynamic bodies. A target 0.1 away with a step of
        // 0.02 gives a speed of 5. Without a target the velocity is zero and it stays put.
        if (rb->_isKinematic) {
            b2Vec2 v(0.0f, 0.0f);
            float w = 0.0f;
            if (rb->_movePosition) {
                v = (1.0f / step) * (fp::ToPlane(*rb->_movePosition) - body->GetPosition());
            }
            if (rb->_moveRotation) {
                const float target = fp::AngleFromYaw(fp::YawOf(*rb->_moveRotation));
                // Wrapped to turn the short way: from 170 to -170 degrees the difference of -340
                // becomes 20.
                w = WrapAngle(target - body->GetAngle()) / step;
            }
            body->SetLinearVelocity(v);
            body->SetAngularVelocity(w);
        } else if (moving) {
            // A dynamic body is placed on its target before the step and simulated from there; a
            // part without a target keeps the body's current value.
            const b2Vec2 target = rb->_movePosition ? fp::ToPlane(*rb->_movePosition) : body->GetPosition();
            const float angle =
                rb->_moveRotation ? fp::AngleFromYaw(fp::YawOf(*rb->_moveRotation)) : body->GetAngle();
            body->SetTransform(target, angle);
            body->SetAwake(true);
        }
        // Awake before the step (placed by code, or moving): it may move, or
        // fall asleep after its last move, in the step.
        if (body->IsAwake()) {
            BodyMoved(*body);
        }
    }
}

void PhysicsWorld::SyncColliders() {
    for (Collider* c : _colliders) {
        // Clamped because the layer indexes _layerMasks and is shifted into 16 filter bits.
        const int layer = std::clamp(c->gameObject().layer(), 0, kPhysicsLayerCount - 1);
        if (layer != c->_layer) {
            // Both layers count as changed: the old one loses this collider and the new one gains
            // it.
            GeometryChanged(c->_layer);
            GeometryChanged(layer);
            c->_layer = layer;
            ApplyFilter(*c);
        }
        // A shared material can be edited in place without notice, so its values are compared with
        // those last applied. A collider without a material uses the PhysicsMaterial defaults.
        const PhysicsMaterial material = c->_material ? *c->_material : PhysicsMaterial{};
        if (material.friction != c->_appliedMaterial.friction ||
            material.bounciness != c->_appliedMaterial.bounciness) {
            ApplyMaterial(*c);
        }
        const glm::mat4 m = c->transform().localToWorldMatrix();
        if (c->_staticBody != nullptr && m == c->_worldMatrix) {
            continue;  // static geometry at rest: the common case
        }
        const fp::Pose anchor =
            c->_attached != nullptr ? fp::PoseOf(c->_attached->_body->GetTransform()) : PoseOfMatrix(m);
        // The collider's matrix relative to its anchor. It stays the same when both move together:
        // a collider at x = 6 on a body at 5 is at offset 1, and still is at 9 and 8. The anchor
        // carries no height, so a change of height against it counts as a change of shape.
        const glm::mat4 shape = fp::InverseMatrixOf(anchor) * m;
        // The tolerance keeps rounding in the matrix product from rebuilding fixtures at every
        // step.
        if (!fp::NearlyEqual(shape, c->_shapeMatrix)) {
            BuildFixtures(*c);
            continue;
        }
        // Same outline in a new place: moving the static body is enough. An attached collider
        // needs nothing, as its fixtures ride on the body.
        if (c->_staticBody != nullptr) {
            c->_staticBody->SetTransform(anchor.position, anchor.angle);
            GeometryChanged(c->_layer);
        }
        c->_worldMatrix = m;
    }
}

void PhysicsWorld::WriteBackBodies() {
    for (Rigidbody* rb : _bodies) {
        b2Body* body = rb->_body;
        Transform& t = rb->transform();
        if (rb->_isKinematic) {
            // No target, so the step did not move it, and SyncBodies() has already recorded its
            // transform.
            if (!rb->_movePosition && !rb->_moveRotation) {
                continue;
            }
            // Land exactly on the target rather than where the integration rounded to.
            glm::vec3 p = rb->_movePosition ? *rb->_movePosition : t.position();
            const glm::quat q = rb->_moveRotation ? *rb->_moveRotation : t.rotation();
            t.SetPositionAndRotation(p, q);
            const fp::Pose pose = fp::PoseOf(p, q);
            body->SetTransform(pose.position, pose.angle);
            // The velocity was meant for this one step; left in place it would describe a body
            // still moving.
            body->SetLinearVelocity({0.0f, 0.0f});
            body->SetAngularVelocity(0.0f);
            rb->_movePosition.reset();
            rb->_moveRotation.reset();
        } else {
            // The targets were applied by SyncBodies() before the step, so they are spent.
            rb->_movePosition.reset();
            rb->_moveRotation.reset();
            const glm::vec3 old = t.position();
            const glm::quat oldRotation = t.rotation();
            // The simulation knows no height, so the object keeps its own.
            t.SetPosition(fp::FromPlane(body->GetPosition(), old.y));
            // Just the difference in yaw is applied, about the world's vertical axis, which keeps
            // any tilt of the object. With the body at 30 degrees and the object at 20, it turns
            // by 10.
            const float turn = WrapAngle(fp::YawFromAngle(body->GetAngle()) - fp::YawOf(oldRotation));
            if (std::abs(turn) > 1e-6f) {
                t.SetRotation(glm::angleAxis(turn, glm::vec3(0.0f, 1.0f, 0.0f)) * oldRotation);
            }
        }
        // Awake now: it moved in this step, or was woken into it.
        if (body->IsAwake()) {
            BodyMoved(*body);
        }
        // Recorded after the write-back, or the next SyncBodies() would take the simulation's own
        // movement for an outside change. Reading through the transform gives the values that the
        // later comparison will see.
        rb->_syncedPosition = t.position();
        rb->_syncedRotation = t.rotation();
    }
}

// ---- contacts ------------------------------------------------------------------

bool PhysicsWorld::TriggersCanMeet(const Collider& a, const Collider& b) const {
    if (a._attached == nullptr && b._attached == nullptr) {
        return false;  // static geometry never reports against static geometry
    }
    if (a._attached == b._attached) {
        return false;  // parts of one body
    }
    // Checking one side is enough, because IgnoreLayerCollision() changes the masks of both layers
    // together.
    return (_layerMasks[a._layer] & (1u << b._layer)) != 0;
}

void PhysicsWorld::CollectTriggerEvents(std::vector<ContactEvent>& events) const {
    // The solver makes no contacts for triggers (see SimulationCallbacks), so
    // overlaps are found here: every trigger asks the broad phase around it.
    struct Query : b2QueryCallback {
        const PhysicsWorld* self;
        Collider* trigger;
        b2Fixture* fixture;
        std::vector<ContactPair>* out;
        bool ReportFixture(b2Fixture* other) override {
            Collider* o = ColliderOf(other);
            if (o == trigger || !self->TriggersCanMeet(*trigger, *o)) {
                // True continues the query; false would end it at this fixture and miss the rest.
                return true;
            }
            // The broad phase compares bounding boxes, so the real shapes are tested here. Child
            // index 0 covers them, since circles and polygons have a single child.
            if (b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0,
                              fixture->GetBody()->GetTransform(), other->GetBody()->GetTransform())) {
                out->push_back(MakePair(trigger, o, trigger->_serial, o->_serial));
            }
            return true;
        }
    };
    std::vector<ContactPair> current;
    for (Collider* c : _colliders) {
        if (!c->_isTrigger) {
            continue;
        }
        for (b2Fixture* f : c->_fixtures) {
            Query q;
            q.self = this;
            q.trigger = c;
            q.fixture = f;
            q.out = &current;
            _world->QueryAABB(&q, f->GetAABB(0));
        }
    }
    // A pair can turn up several times, through several fixtures or from both sides when both are
    // triggers. Sorting brings the copies together for unique() and gives Contains() the order it
    // needs.
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end()), current.end());

    auto add = [&](ContactEvent::Kind kind, const ContactPair& p) {
        ContactEvent e{kind, p, Ref<Collider>(p.a), Ref<Collider>(p.b)};
        events.push_back(e);
    };
    // Recorded pairs that no longer overlap are exits, and new overlaps missing from the record
    // are enters. Exits are queued first. The record itself is left alone here; Deliver() updates
    // it pair by pair.
    for (const ContactPair& p : _triggerPairs) {
        if (!Contains(current, p)) {
            add(ContactEvent::Kind::TriggerExit, p);
        }
    }
    for (const ContactPair& p : current) {
        if (!Contains(_triggerPairs, p)) {
            add(ContactEvent::Kind::TriggerEnter, p);
        }
    }
}

void PhysicsWorld::CollectCollisionEvents(std::vector<ContactEvent>& events) {
    std::vector<ContactEvent> current;
    for (b2Contact* k = _world->GetContactList(); k != nullptr; k = k->GetNext()) {
        if (!k->IsTouching() || !k->IsEnabled()) {
            continue;
        }
        Collider* a = ColliderOf(k->GetFixtureA());
        Collider* b = ColliderOf(k->GetFixtureB());
        b2WorldManifold manifold;
        k->GetWorldManifold(&manifold);
        const b2Vec2* begun = _callbacks->RelativeVelocityAtBegin(k);
        // The velocity noted when the contact began is preferred, because by now the solver has
        // changed the bodies' velocities. The current difference is the fallback.
        b2Vec2 rel = begun != nullptr ? *begun
                                      : k->GetFixtureA()->GetBody()->GetLinearVelocity() -
                                            k->GetFixtureB()->GetBody()->GetLinearVelocity();
        b2Vec2 normal = manifold.normal;
        const ContactPair pair = MakePair(a, b, a->_serial, b->_serial);
        // Box2D's normal runs from fixture A to fixture B. When MakePair() swapped the sides, the
        // normal and velocity are negated so that they still describe a towards b and a minus b.
        if (pair.a != a) {
            normal = -normal;
            rel = -rel;
        }
        ContactEvent e{ContactEvent::Kind::CollisionEnter, pair, Ref<Collider>(pair.a),
                       Ref<Collider>(pair.b)};
        e.point = manifold.points[0];
        e.normal = normal;
        e.relativeVelocity = rel;
        current.push_back(e);
    }
    // Colliders with several fixtures can have several contacts. The stable sort keeps these in
    // contact list order, so unique() leaves the first one to supply the point and normal.
    std::stable_sort(current.begin(), current.end(),
                     [](const ContactEvent& x, const ContactEvent& y) { return x.pair < y.pair; });
    current.erase(std::unique(current.begin(), current.end(),
                              [](const ContactEvent& x, const ContactEvent& y) { return x.pair == y.pair; }),
                  current.end());
    // Pairs that stopped touching end silently.
    std::vector<ContactPair> touching;
    touching.reserve(current.size());
    for (const ContactEvent& e : current) {
        touching.push_back(e.pair);
    }
    // Forgetting a separated pair is what lets its next touch raise OnCollisionEnter again.
    std::erase_if(_collisionPairs, [&](const ContactPair& p) { return !Contains(touching, p); });
    for (ContactEvent& e : current) {
        if (!Contains(_collisionPairs, e.pair)) {
            events.push_back(e);
        }
    }
}

void PhysicsWorld::Notify(Collider& self, const std::function<void(ContactListener&)>& call) const {
    // Listeners on the collider's own object come first, then those on its body's object if that
    // is another one. Handles are held because a handler may destroy either object.
    std::vector<Ref<GameObject>> objects{Ref<GameObject>(&self.gameObject())};
    if (Rigidbody* rb = self._attached; rb != nullptr && &rb->gameObject() != &self.gameObject()) {
        objects.emplace_back(&rb->gameObject());
    }
    for (const Ref<GameObject>& ref : objects) {
        GameObject* object = ref.Get();
        if (object == nullptr) {
            continue;
        }
        // The listeners are gathered before any is called, since a handler may add or remove
        // components. The raw listener pointer is used after its component handle has proved
        // alive.
        std::vector<std::pair<Ref<Component>, ContactListener*>> listeners;
        for (Component* c : object->GetComponents<Component>()) {
            if (auto* l = dynamic_cast<ContactListener*>(c)) {
                listeners.emplace_back(Ref<Component>(c), l);
            }
        }
        for (auto& [component, listener] : listeners) {
            if (Component* c = component.Get(); c != nullptr && c->IsActiveAndEnabled()) {
                call(*listener);
            }
        }
    }
}

void PhysicsWorld::Deliver(const std::vector<ContactEvent>& events) {
    using Kind = ContactEvent::Kind;
    for (const ContactEvent& e : events) {
        if (!e.a || !e.b) {
            continue;
        }
        // A pair's state changes just before its handlers run, so a handler
        // that disables a collider delivers exactly the exits still owed.
        if (e.kind == Kind::TriggerExit) {
            // The pair is gone when an earlier handler disabled one of its colliders:
            // RemoveCollider() has then delivered this exit already.
            if (!Erase(_triggerPairs, e.pair)) {
                continue;
            }
        } else {
            // An earlier handler took one side out of the simulation, so the pair must not be
            // recorded or reported as entering.
            if (e.a->_physics == nullptr || e.b->_physics == nullptr) {
                continue;
            }
            if (!Insert(e.kind == Kind::TriggerEnter ? _triggerPairs : _collisionPairs, e.pair)) {
                continue;
            }
        }
        const Ref<Collider> sides[2] = {e.a, e.b};
        for (int s = 0; s < 2; ++s) {
            Collider* self = sides[s].Get();
            Collider* other = sides[1 - s].Get();
            // The first side's handlers may have destroyed either collider, which leaves nobody to
            // tell or nothing to report.
            if (self == nullptr || other == nullptr) {
                break;
            }
            // Captured as a handle so that it is checked again before each listener; one listener
            // may destroy the collider that the next would be given.
            const Ref<Collider> otherRef = sides[1 - s];
            switch (e.kind) {
                case Kind::TriggerExit:
                    Notify(*self, [&](ContactListener& l) {
                        if (Collider* o = otherRef.Get()) {
                            l.OnTriggerExit(*o);
                        }
                    });
                    break;
                case Kind::TriggerEnter:
                    Notify(*self, [&](ContactListener& l) {
                        if (Collider* o = otherRef.Get()) {
                            l.OnTriggerEnter(*o);
                        }
                    });
                    break;
                case Kind::CollisionEnter: {
                    // The stored normal runs from a to b, while a handler expects it to point
                    // towards its own side. Side a (s = 0) therefore gets it negated and side b as
                    // it is. The velocity, a minus b, takes the opposite sign.
                    const float sign = s == 0 ? -1.0f : 1.0f;  // towards this side
                    Collision collision;
                    collision.collider = other;
                    collision.rigidbody = other->_attached;
                    collision.point = fp::FromPlane(e.point, self->transform().position().y);
                    collision.normal = fp::DirectionFromPlane(sign * e.normal);
                    collision.relativeVelocity = fp::DirectionFromPlane(-sign * e.relativeVelocity);
                    Notify(*self, [&](ContactListener& l) {
                        if (otherRef) {
                            l.OnCollisionEnter(collision);
                        }
                    });
                    break;
                }
            }
        }
    }
}

// ---- colliders -----------------------------------------------------------------

Rigidbody* PhysicsWorld::FindBodyFor(const Collider& collider) const {
    // Walks up from the collider's own object to the nearest Rigidbody that has a simulation body.
    // One without is passed over, which is why RemoveBody() clears _body before asking. Null means
    // static geometry.
    for (const GameObject* o = &collider.gameObject(); o != nullptr; o = o->parent()) {
        for (Rigidbody* rb : o->GetComponents<Rigidbody>()) {
            if (rb->_body != nullptr) {
                return rb;
            }
        }
    }
    return nullptr;
}

void PhysicsWorld::AddCollider(Collider& c) {
    if (c._physics != nullptr) {
        return;
    }
    c._physics = this;
    // Given once and kept, so a collider that is disabled and enabled again returns to its old
    // place in the order.
    if (c._serial == 0) {
        c._serial = _nextSerial++;
    }
    _colliders.insert(
        std::lower_bound(_colliders.begin(), _colliders.end(), &c,
                         [](const Collider* x, const Collider* y) { return x->_serial < y->_serial; }),
        &c);
    c._layer = std::clamp(c.gameObject().layer(), 0, kPhysicsLayerCount - 1);
    // The owner must be known first, because BuildFixtures() attaches to it or else creates a
    // static body.
    c._attached = FindBodyFor(c);
    BuildFixtures(c);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    if (c._physics != this) {
        return;
    }
    DestroyFixtures(c);
    std::erase(_colliders, &c);
    // Cleared before the exits go out, so a handler that removes this collider again returns at
    // once and no enter is recorded for it.
    c._physics = nullptr;
    c._attached = nullptr;
    std::erase_if(_collisionPairs, [&](const ContactPair& p) { return p.a == &c || p.b == &c; });
    // Copied out first because Deliver() erases from _triggerPairs as it goes.
    std::vector<ContactEvent> exits;
    for (const ContactPair& p : _triggerPairs) {
        if (p.a == &c || p.b == &c) {
            exits.push_back({ContactEvent::Kind::TriggerExit, p, Ref<Collider>(p.a), Ref<Collider>(p.b)});
        }
    }
    Deliver(exits);
}

void PhysicsWorld::RebuildCollider(Collider& c) {
    if (c._physics == this) {
        BuildFixtures(c);
    }
}

// Adds the counters of the layers in the mask to the trigger rule's: mask 5 takes layers 0 and 2,
// and kAllLayers, with every bit set, takes all 16. Changes on other layers leave the result as it
// was.
std::uint64_t PhysicsWorld::GeometryVersion(int layerMask) const {
    std::uint64_t version = _triggerRuleVersion;
    for (int layer = 0; layer < kPhysicsLayerCount; ++layer) {
        if ((layerMask & LayerBit(layer)) != 0) {
            version += _layerVersions[static_cast<std::size_t>(layer)];
        }
    }
    return version;
}

void PhysicsWorld::BodyMoved(const b2Body& body) {
    // Marks the layer of each fixture on the body; colliders of one body may be on different
    // layers.
    for (const b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext()) {
        const auto bits = f->GetFilterData().categoryBits;
        for (int layer = 0; layer < kPhysicsLayerCount; ++layer) {
            if ((bits & LayerBit(layer)) != 0) {
                GeometryChanged(layer);
            }
        }
    }
}

void PhysicsWorld::DestroyFixtures(Collider& c) {
    GeometryChanged(c._layer);
    if (c._staticBody != nullptr) {
        // Destroying a body frees its fixtures as well, so the pointers just need to be forgotten.
        _world->DestroyBody(c._staticBody);
        c._staticBody = nullptr;
        c._fixtures.clear();
        return;
    }
    if (c._fixtures.empty()) {
        return;
    }
    // Taken from the fixture and not from _attached, because AddBody() and RemoveBody() have
    // already switched _attached to the new owner when they rebuild.
    b2Body* body = c._fixtures.front()->GetBody();
    for (b2Fixture* f : c._fixtures) {
        body->DestroyFixture(f);
    }
    c._fixtures.clear();
    // The body that held them may now weigh its remaining colliders differently.
    if (auto* owner = reinterpret_cast<Rigidbody*>(body->GetUserData().pointer); owner != nullptr) {
        ApplyMass(*owner);
    }
}

void PhysicsWorld::BuildFixtures(Collider& c) {
    DestroyFixtures(c);  // also marks the layer's geometry changed
    const glm::mat4 m = c.transform().localToWorldMatrix();
    // The fixtures go on the owning Rigidbody's body, or on a static body of the collider's own,
    // placed at the object's floor pose.
    b2Body* anchor = nullptr;
    fp::Pose pose;
    if (c._attached != nullptr) {
        anchor = c._attached->_body;
        pose = fp::PoseOf(anchor->GetTransform());
    } else {
        pose = PoseOfMatrix(m);
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = pose.position;
        def.angle = pose.angle;
        c._staticBody = _world->CreateBody(&def);
        anchor = c._staticBody;
    }
    const glm::mat4 shape = fp::InverseMatrixOf(pose) * m;
    Footprint footprint;
    c.BuildFootprint(shape, footprint);

    const PhysicsMaterial material = c._material ? *c._material : PhysicsMaterial{};
    b2FixtureDef def;
    // Any equal density will do: ApplyMass() rescales the total to the Rigidbody's own mass.
    def.density = 1.0f;
    def.friction = material.friction;
    def.restitution = material.bounciness;
    def.isSensor = c._isTrigger;
    def.filter.categoryBits = static_cast<uint16>(1u << c._layer);
    def.filter.maskBits = _layerMasks[c._layer];
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    // CreateFixture() copies the shape, so pointing at the local footprint is enough.
    for (const b2PolygonShape& s : footprint.polygons()) {
        def.shape = &s;
        c._fixtures.push_back(anchor->CreateFixture(&def));
    }
    for (const b2CircleShape& s : footprint.circles()) {
        def.shape = &s;
        c._fixtures.push_back(anchor->CreateFixture(&def));
    }
    // The values used here are the baseline against which SyncColliders() detects later changes.
    c._appliedMaterial = material;
    c._worldMatrix = m;
    c._shapeMatrix = shape;
    if (c._attached != nullptr) {
        ApplyMass(*c._attached);
    }
}

void PhysicsWorld::ApplyFilter(Collider& c) {
    b2Filter filter;
    filter.categoryBits = static_cast<uint16>(1u << c._layer);
    filter.maskBits = _layerMasks[c._layer];
    // SetFilterData() also has Box2D check existing contacts against the new filter.
    for (b2Fixture* f : c._fixtures) {
        f->SetFilterData(filter);
    }
}

void PhysicsWorld::ApplyMaterial(Collider& c) {
    const PhysicsMaterial material = c._material ? *c._material : PhysicsMaterial{};
    for (b2Fixture* f : c._fixtures) {
        f->SetFriction(material.friction);
        f->SetRestitution(material.bounciness);
    }
    c._appliedMaterial = material;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= kPhysicsLayerCount || layerB < 0 || layerB >= kPhysicsLayerCount) {
        log::Error("Physics: IgnoreLayerCollision with a layer outside 0.." +
                   std::to_string(kPhysicsLayerCount - 1));
        return;
    }
    // Sets or clears one layer's bit in the other's mask: ignoring layer 5 for layer 2 turns
    // 0xFFFF into 0xFFDF. It is run both ways to keep the masks symmetric, which TriggersCanMeet()
    // relies on.
    const auto set = [&](int a, int b) {
        const auto bit = static_cast<std::uint16_t>(1u << b);
        _layerMasks[a] = ignore ? static_cast<std::uint16_t>(_layerMasks[a] & ~bit)
                                : static_cast<std::uint16_t>(_layerMasks[a] | bit);
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // Fixtures hold a copy of the mask, so existing ones have to be given the new value.
    for (Collider* c : _colliders) {
        ApplyFilter(*c);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= kPhysicsLayerCount || layerB < 0 || layerB >= kPhysicsLayerCount) {
        return false;
    }
    return (_layerMasks[layerA] & (1u << layerB)) == 0;
}

// ---- bodies ----------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody& rb) {
    if (rb._physics != nullptr) {
        return;
    }
    rb._physics = this;
    // Given once, so a body that is removed and added again keeps its place in the order.
    if (rb._serial == 0) {
        rb._serial = _nextSerial++;
    }
    _bodies.insert(
        std::lower_bound(_bodies.begin(), _bodies.end(), &rb,
                         [](const Rigidbody* x, const Rigidbody* y) { return x->_serial < y->_serial; }),
        &rb);
    const Transform& t = rb.transform();
    const fp::Pose pose = fp::PoseOf(t.position(), t.rotation());
    b2BodyDef def;
    def.type = rb._isKinematic ? b2_kinematicBody : b2_dynamicBody;
    def.position = pose.position;
    def.angle = pose.angle;
    def.linearDamping = rb._drag;
    def.angularDamping = rb._angularDrag;
    def.fixedRotation = rb._freezeRotation;
    def.bullet = rb._continuous;
    // Velocities saved by RemoveBody() are restored here. A kinematic body gets its velocity from
    // its move targets instead.
    if (!rb._isKinematic) {
        def.linearVelocity = fp::ToPlane(rb._velocity);
        def.angularVelocity = fp::AngleFromYaw(rb._angularSpeed);
    }
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    // Must be set before the loop below, since FindBodyFor() passes over a Rigidbody without a
    // simulation body.
    rb._body = _world->CreateBody(&def);
    // Recorded now so that the first SyncBodies() sees no change and leaves the body where it was
    // created.
    rb._syncedPosition = t.position();
    rb._syncedRotation = t.rotation();
    // Colliders below the body (down to a nearer body) now belong to it.
    for (Collider* c : _colliders) {
        if (&c->gameObject() == &rb.gameObject() || c->gameObject().IsDescendantOf(rb.gameObject())) {
            // A collider with a nearer body finds the owner it already has and is left alone.
            if (Rigidbody* owner = FindBodyFor(*c); owner != c->_attached) {
                c->_attached = owner;
                BuildFixtures(*c);
            }
        }
    }
    // Needed even after the rebuilds, since a body that gained no collider has not had its mass
    // set yet.
    ApplyMass(rb);
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    if (rb._physics != this) {
        return;
    }
    b2Body* body = rb._body;
    // Saved from the simulation so that AddBody() can continue the motion later.
    rb._velocity = fp::DirectionFromPlane(body->GetLinearVelocity());
    rb._angularSpeed = fp::YawFromAngle(body->GetAngularVelocity());
    // Cleared before the loop so that FindBodyFor() no longer finds this body and ApplyMass()
    // skips it while its fixtures are removed.
    rb._body = nullptr;
    // Its colliders fall back to a body further up, or become static geometry.
    for (Collider* c : _colliders) {
        if (c->_attached == &rb) {
            c->_attached = FindBodyFor(*c);
            BuildFixtures(*c);
        }
    }
    // Comes after the loop: rebuilding a collider first destroys its old fixtures, and those live
    // on this body.
    _world->DestroyBody(body);
    std::erase(_bodies, &rb);
    rb._physics = nullptr;
    rb._movePosition.reset();
    rb._moveRotation.reset();
}

void PhysicsWorld::ApplyMass(Rigidbody& rb) {
    b2Body* body = rb._body;
    if (body == nullptr || rb._isKinematic) {
        return;
    }
    // The body's mass is its own; collider sizes only shape its inertia.
    body->ResetMassData();
    // Inertia is scaled by the same factor as mass. A 2 by 1 box at density 1 weighs 2; with _mass
    // 6 its inertia is multiplied by 3.
    b2MassData data;
    body->GetMassData(&data);
    if (data.mass > 0.0f) {
        data.I *= rb._mass / data.mass;
    }
    data.mass = rb._mass;
    if (data.I <= 0.0f) {
        // Only triggers (or nothing) attached: sensors carry no mass, so give
        // the body the inertia of a small disc instead of none, which Box2D refuses.
        constexpr float kRadius = 0.25f;
        data.center = {0.0f, 0.0f};
        // Half of mass times radius squared, the inertia of a solid disc: mass 2 gives 0.5 * 2 *
        // 0.0625 = 0.0625.
        data.I = 0.5f * data.mass * kRadius * kRadius;
    }
    body->SetMassData(&data);
}

void PhysicsWorld::ApplyBodyType(Rigidbody& rb) {
    b2Body* body = rb._body;
    if (body == nullptr) {
        return;
    }
    body->SetType(rb._isKinematic ? b2_kinematicBody : b2_dynamicBody);
    // The body starts from rest in its new role, so no velocity from the old one carries over.
    body->SetLinearVelocity({0.0f, 0.0f});
    body->SetAngularVelocity(0.0f);
    body->SetAwake(true);
    // SetType() recomputes the mass from the fixtures, so the Rigidbody's own mass has to be
    // applied again.
    ApplyMass(rb);
}

// Moves the body at once instead of at the next step. Storing the synced pose afterwards keeps
// SyncBodies() from repeating the move.
void PhysicsWorld::PlaceBodyFromTransform(Rigidbody& rb) {
    if (rb._body == nullptr) {
        return;
    }
    const Transform& t = rb.transform();
    const fp::Pose pose = fp::PoseOf(t.position(), t.rotation());
    rb._body->SetTransform(pose.position, pose.angle);
    rb._body->SetAwake(true);
    BodyMoved(*rb._body);
    rb._syncedPosition = t.position();
    rb._syncedRotation = t.rotation();
}

}  // namespace engine

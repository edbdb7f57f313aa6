#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FloorPlane.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace fp = floor_plane;

namespace {

// Longer casts are clipped so an "infinite" distance stays a finite segment.
constexpr float kMaxCastDistance = 1.0e5f;

Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// The layer test reads the fixture's own filter: no pointer chase per candidate.
bool Passes(const b2Fixture* f, int layerMask, bool hitTriggers) {
    return (f->GetFilterData().categoryBits & static_cast<unsigned>(layerMask)) != 0 &&
           (hitTriggers || !f->IsSensor());
}

struct Ray {
    b2Vec2 from;
    b2Vec2 direction;  // unit
    float length;
};

bool MakeRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, Ray& ray) {
    b2Vec2 d = fp::ToPlane(direction);
    const float len = d.Length();
    if (!(len > 1e-6f) || !(maxDistance > 0.0f)) {
        return false;
    }
    ray.from = fp::ToPlane(origin);
    ray.direction = (1.0f / len) * d;
    ray.length = std::min(maxDistance, kMaxCastDistance);
    return true;
}

// Box2D's polygon ray test, inlined here because walls are polygons and the
// cones cast thousands of rays a frame; other shapes use the library's.
bool RayCastFixture(b2Fixture* f, const b2RayCastInput& input, int32 child, b2RayCastOutput& out) {
    if (f->GetType() != b2Shape::e_polygon) {
        return f->RayCast(&out, input, child);
    }
    const auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
    const b2Transform& xf = f->GetBody()->GetTransform();
    const b2Vec2 p1 = b2MulT(xf.q, input.p1 - xf.p);
    const b2Vec2 d = b2MulT(xf.q, input.p2 - xf.p) - p1;
    float lower = 0.0f;
    float upper = input.maxFraction;
    int32 index = -1;
    for (int32 i = 0; i < polygon->m_count; ++i) {
        const float numerator = b2Dot(polygon->m_normals[i], polygon->m_vertices[i] - p1);
        const float denominator = b2Dot(polygon->m_normals[i], d);
        if (denominator == 0.0f) {
            if (numerator < 0.0f) {
                return false;
            }
        } else if (denominator < 0.0f && numerator < lower * denominator) {
            lower = numerator / denominator;  // entering this edge's half-plane
            index = i;
        } else if (denominator > 0.0f && numerator < upper * denominator) {
            upper = numerator / denominator;  // leaving it
        }
        if (upper < lower) {
            return false;
        }
    }
    if (index < 0) {
        return false;  // starts inside
    }
    out.fraction = lower;
    out.normal = b2Mul(xf.q, polygon->m_normals[index]);
    return true;
}

// Walks the broad-phase tree directly (the world's own ray cast adds two
// virtual hops per candidate): candidates on other layers are dropped before
// any shape test, and each hit clips the ray so nothing farther is visited.
struct NearestRay {
    const b2BroadPhase* broadPhase;
    int mask;
    bool triggers;
    b2Fixture* fixture = nullptr;
    b2Vec2 normal{0.0f, 0.0f};
    float fraction = 1.0f;
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
        b2Fixture* f = proxy->fixture;
        if (!Passes(f, mask, triggers)) {
            return input.maxFraction;
        }
        b2RayCastOutput out;
        if (!RayCastFixture(f, input, proxy->childIndex, out)) {
            return input.maxFraction;
        }
        fixture = f;
        normal = out.normal;
        fraction = out.fraction;
        return out.fraction;
    }
};

RaycastHit MakeHit(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float distance, float height) {
    RaycastHit hit;
    hit.collider = ColliderOf(f);
    hit.rigidbody = hit.collider->attachedRigidbody();
    hit.point = fp::FromPlane(point, height);
    hit.normal = fp::DirectionFromPlane(normal);
    hit.distance = distance;
    return hit;
}

}  // namespace

bool PhysicsWorld::HitsTriggers(QueryTriggers triggers) const {
    return triggers == QueryTriggers::UseGlobal ? _queriesHitTriggers : triggers == QueryTriggers::Collide;
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           int layerMask, RaycastHit* hit, QueryTriggers triggers) const {
    Ray ray;
    if (!MakeRay(origin, direction, maxDistance, ray)) {
        return false;
    }
    const b2Vec2 to = ray.from + ray.length * ray.direction;
    b2Fixture* fixture = nullptr;
    b2Vec2 normal(0.0f, 0.0f);
    float fraction = 1.0f;
    if (!RaycastFan(ray.from, to, ray.length, layerMask, HitsTriggers(triggers), fixture, normal, fraction)) {
        NearestRay cb;
        cb.broadPhase = &_world->GetContactManager().m_broadPhase;
        cb.mask = layerMask;
        cb.triggers = HitsTriggers(triggers);
        b2RayCastInput input;
        input.p1 = ray.from;
        input.p2 = to;
        input.maxFraction = 1.0f;
        cb.broadPhase->RayCast(&cb, input);
        fixture = cb.fixture;
        normal = cb.normal;
        fraction = cb.fraction;
    }
    if (fixture == nullptr) {
        return false;
    }
    if (hit != nullptr) {
        const float distance = fraction * ray.length;
        *hit = MakeHit(fixture, ray.from + distance * ray.direction, normal, distance, origin.y);
    }
    return true;
}

bool PhysicsWorld::RaycastFan(const b2Vec2& from, const b2Vec2& to, float length, int layerMask,
                              bool hitTriggers, b2Fixture*& fixture, b2Vec2& normal, float& fraction) const {
    const bool sameOrigin = from == _lastRayOrigin;
    _lastRayOrigin = from;
    if (!sameOrigin) {
        return false;  // a lone ray walks the tree
    }
    if (_fan.version != _geometryVersion || !(from == _fan.origin) || length > _fan.reach) {
        _fan.version = _geometryVersion;
        _fan.origin = from;
        _fan.reach = length;
        _fan.candidates.clear();
        struct Gather : b2QueryCallback {
            std::vector<FanCandidate>* out;
            bool ReportFixture(b2Fixture* f) override {
                out->push_back({f->GetAABB(0), f, f->GetFilterData().categoryBits, f->IsSensor()});
                return true;
            }
        } gather;
        gather.out = &_fan.candidates;
        b2AABB box;
        box.lowerBound = from - b2Vec2(length, length);
        box.upperBound = from + b2Vec2(length, length);
        _world->QueryAABB(&gather, box);
    }
    // Slab test against each candidate's box, clipped by the nearest hit so far.
    const b2Vec2 d = to - from;
    const float inv[2] = {d.x != 0.0f ? 1.0f / d.x : 1e30f, d.y != 0.0f ? 1.0f / d.y : 1e30f};
    const auto mask = static_cast<std::uint16_t>(layerMask);
    b2RayCastInput input;
    input.p1 = from;
    input.p2 = to;
    input.maxFraction = 1.0f;
    fixture = nullptr;
    for (const FanCandidate& c : _fan.candidates) {
        if ((c.category & mask) == 0 || (c.sensor && !hitTriggers)) {
            continue;
        }
        float t0 = 0.0f;
        float t1 = input.maxFraction;
        const float lo[2] = {c.box.lowerBound.x - from.x, c.box.lowerBound.y - from.y};
        const float hi[2] = {c.box.upperBound.x - from.x, c.box.upperBound.y - from.y};
        for (int axis = 0; axis < 2; ++axis) {
            float a = lo[axis] * inv[axis];
            float b = hi[axis] * inv[axis];
            if (a > b) {
                std::swap(a, b);
            }
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
        }
        if (t0 > t1) {
            continue;
        }
        b2RayCastOutput out;
        if (RayCastFixture(c.fixture, input, 0, out)) {
            fixture = c.fixture;
            normal = out.normal;
            fraction = out.fraction;
            input.maxFraction = out.fraction;
        }
    }
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, int layerMask,
                                                 QueryTriggers triggers) const {
    std::vector<RaycastHit> hits;
    Ray ray;
    if (!MakeRay(origin, direction, maxDistance, ray)) {
        return hits;
    }
    struct All : b2RayCastCallback {
        int mask;
        bool triggers;
        float length;
        float height;
        std::vector<RaycastHit>* out;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float t) override {
            if (Passes(f, mask, triggers)) {
                out->push_back(MakeHit(f, p, n, t * length, height));
            }
            return 1.0f;
        }
    } cb;
    cb.mask = layerMask;
    cb.triggers = HitsTriggers(triggers);
    cb.length = ray.length;
    cb.height = origin.y;
    cb.out = &hits;
    _world->RayCast(&cb, ray.from, ray.from + ray.length * ray.direction);
    // One entry per collider (its nearest part), nearest first, ties by creation.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.collider != b.collider) {
            return a.collider->_serial < b.collider->_serial;
        }
        return a.distance < b.distance;
    });
    hits.erase(std::unique(hits.begin(), hits.end(),
                           [](const RaycastHit& a, const RaycastHit& b) { return a.collider == b.collider; }),
               hits.end());
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                              float maxDistance, int layerMask, RaycastHit* hit,
                              QueryTriggers triggers) const {
    if (!(radius > 0.0f)) {
        return Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
    }
    Ray ray;
    if (!MakeRay(origin, direction, maxDistance, ray)) {
        return false;
    }
    const b2Vec2 to = ray.from + ray.length * ray.direction;
    b2AABB box;
    box.lowerBound = b2Min(ray.from, to) - b2Vec2(radius, radius);
    box.upperBound = b2Max(ray.from, to) + b2Vec2(radius, radius);

    struct Sweep : b2QueryCallback {
        int mask;
        bool triggers;
        b2CircleShape disc;
        b2Transform start;
        b2Vec2 translation;
        b2Fixture* fixture = nullptr;
        b2ShapeCastOutput best{};
        bool ReportFixture(b2Fixture* f) override {
            if (!Passes(f, mask, triggers)) {
                return true;
            }
            b2ShapeCastInput in;
            in.proxyA.Set(f->GetShape(), 0);
            in.transformA = f->GetBody()->GetTransform();
            in.proxyB.Set(&disc, 0);
            in.transformB = start;
            in.translationB = translation;
            b2ShapeCastOutput out;
            // An initial overlap reports no hit, so a projectile never hits itself.
            if (b2ShapeCast(&out, &in) && (fixture == nullptr || out.lambda < best.lambda)) {
                fixture = f;
                best = out;
            }
            return true;
        }
    } cb;
    cb.mask = layerMask;
    cb.triggers = HitsTriggers(triggers);
    cb.disc.m_radius = radius;
    cb.disc.m_p.SetZero();
    cb.start.Set(ray.from, 0.0f);
    cb.translation = ray.length * ray.direction;
    _world->QueryAABB(&cb, box);
    if (cb.fixture == nullptr) {
        return false;
    }
    if (hit != nullptr) {
        b2Vec2 normal = cb.best.normal;
        if (b2Dot(normal, ray.direction) > 0.0f) {
            normal = -normal;  // always facing back along the cast
        }
        *hit = MakeHit(cb.fixture, cb.best.point, normal, cb.best.lambda * ray.length, origin.y);
    }
    return true;
}

void PhysicsWorld::CollectOverlaps(const glm::vec3& center, float radius, int layerMask,
                                   QueryTriggers triggers) const {
    _overlapScratch.clear();
    if (!(radius >= 0.0f)) {
        return;
    }
    struct Overlap : b2QueryCallback {
        int mask;
        bool triggers;
        b2CircleShape disc;
        b2Transform identity;
        std::vector<Collider*>* out;
        bool ReportFixture(b2Fixture* f) override {
            if (Passes(f, mask, triggers) &&
                b2TestOverlap(&disc, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform())) {
                out->push_back(ColliderOf(f));
            }
            return true;
        }
    } cb;
    cb.mask = layerMask;
    cb.triggers = HitsTriggers(triggers);
    cb.disc.m_radius = radius;
    cb.disc.m_p = fp::ToPlane(center);
    cb.identity.SetIdentity();
    cb.out = &_overlapScratch;
    b2AABB box;
    box.lowerBound = cb.disc.m_p - b2Vec2(radius, radius);
    box.upperBound = cb.disc.m_p + b2Vec2(radius, radius);
    _world->QueryAABB(&cb, box);
    // Creation order, not the broad phase's, so results do not depend on tree shape.
    std::sort(_overlapScratch.begin(), _overlapScratch.end(),
              [](const Collider* a, const Collider* b) { return a->_serial < b->_serial; });
    _overlapScratch.erase(std::unique(_overlapScratch.begin(), _overlapScratch.end()), _overlapScratch.end());
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                                   QueryTriggers triggers) const {
    CollectOverlaps(center, radius, layerMask, triggers);
    return _overlapScratch;
}

int PhysicsWorld::OverlapSphereNonAlloc(const glm::vec3& center, float radius, Collider** results,
                                        int capacity, int layerMask, QueryTriggers triggers) const {
    if (results == nullptr || capacity <= 0) {
        return 0;
    }
    CollectOverlaps(center, radius, layerMask, triggers);
    const int count = std::min(capacity, static_cast<int>(_overlapScratch.size()));
    std::copy_n(_overlapScratch.begin(), count, results);
    return count;
}

GameObject& RaycastHit::gameObject() const {
    return collider->gameObject();
}

}  // namespace engine

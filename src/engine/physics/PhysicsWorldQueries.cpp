/*
 * Answers rays, ray fans, disc sweeps and disc overlaps against the Box2D fixtures of the floor
 * plane. Every query takes 3D input down to the plane, lets the broad phase propose fixtures,
 * drops those that fail the layer and trigger test, runs an exact shape test and maps the results
 * back to 3D at the origin's height. Single rays walk the broad-phase tree directly, fans go
 * through the shared _rayFan, and the rest use the world's own query callbacks. The fan and
 * overlap queries are const yet write to mutable scratch members, so their results must be read
 * out before the next such query, and two threads must not run them on one world at once.
 */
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
#include "engine/physics/RayFan.h"
#include "engine/physics/RaySegment.h"

namespace engine {

namespace fp = floor_plane;

namespace {

using Ray = RaySegment;

// The fixture's user data must hold the address of its Collider, since callers dereference the
// result without a null check.
Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// The layer test reads the fixture's own filter: no pointer chase per candidate.
bool Passes(const b2Fixture* f, int layerMask, bool hitTriggers) {
    // One shared bit is enough: category 4 against mask 6 gives 4 and passes, against mask 3 gives
    // 0 and is dropped. A mask of 0 matches nothing.
    return (f->GetFilterData().categoryBits & static_cast<unsigned>(layerMask)) != 0 &&
           (hitTriggers || !f->IsSensor());
}

bool MakeRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, Ray& ray) {
    return RaySegment::Make(origin, direction, maxDistance, ray);
}

// Box2D's polygon ray test, inlined here because walls are polygons and rays
// are many; other shapes use the library's.
bool RayCastFixture(b2Fixture* f, const b2RayCastInput& input, int32 child, b2RayCastOutput& out) {
    if (f->GetType() != b2Shape::e_polygon) {
        return f->RayCast(&out, input, child);
    }
    const auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
    const b2Transform& xf = f->GetBody()->GetTransform();
    // The ray is brought into the polygon's local frame, so the stored vertices and normals are
    // used as they are. Rotation and translation keep proportions, so a fraction found here also
    // holds in world space.
    const b2Vec2 p1 = b2MulT(xf.q, input.p1 - xf.p);
    const b2Vec2 d = b2MulT(xf.q, input.p2 - xf.p) - p1;
    // The part of the ray inside all edges tested so far is [lower, upper]. Take a box from -1 to
    // 1 and a ray from x = -3 with d = (4, 0): the left edge gives -2 / -4, so lower becomes 0.5;
    // the right edge gives 4 / 4, so upper stays 1; the result is 0.5, at x = -1.
    float lower = 0.0f;
    float upper = input.maxFraction;
    int32 index = -1;
    for (int32 i = 0; i < polygon->m_count; ++i) {
        const float numerator = b2Dot(polygon->m_normals[i], polygon->m_vertices[i] - p1);
        const float denominator = b2Dot(polygon->m_normals[i], d);
        // The ray runs parallel to this edge, so it never crosses it: a negative numerator means
        // the whole ray lies outside, otherwise the edge sets no limit. Handling it here also
        // keeps zero out of the divisions below.
        if (denominator == 0.0f) {
            if (numerator < 0.0f) {
                // The comparison is multiplied through by the denominator, which is negative here
                // and so turns the inequality round: it asks whether the crossing lies beyond
                // lower, and divides only when it does.
                return false;
            }
        } else if (denominator < 0.0f && numerator < lower * denominator) {
            lower = numerator / denominator;  // entering this edge's half-plane
            index = i;
        } else if (denominator > 0.0f && numerator < upper * denominator) {
            upper = numerator / denominator;  // leaving it
        }
        // The interval is empty, so the ray misses. This also catches a ray that starts outside
        // and points away: numerator -2 over denominator 4 puts upper at -0.5, below lower.
        if (upper < lower) {
            return false;
        }
    }
    // No edge was entered after the start of the ray, so there is no surface to report and no
    // index for the normal below.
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
            // Handing back the current maximum leaves the ray at its present length; returning 0
            // would end the tree walk.
            return input.maxFraction;
        }
        b2RayCastOutput out;
        if (!RayCastFixture(f, input, proxy->childIndex, out)) {
            return input.maxFraction;
        }
        // No comparison with the earlier hit is needed, because input.maxFraction is already
        // clipped to it. After a hit at 0.6, a polygon at 0.8 fails its shape test, while one at
        // 0.4 passes and replaces the stored hit.
        fixture = f;
        normal = out.normal;
        fraction = out.fraction;
        return out.fraction;
    }
};

// The plane has no height, so the caller passes in the one that the hit point gets back. The
// fixture must not be null.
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
    // Collide gives true and UseGlobal follows the world's setting; any other value leaves
    // triggers out.
    return triggers == QueryTriggers::UseGlobal ? _queriesHitTriggers : triggers == QueryTriggers::Collide;
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           int layerMask, RaycastHit* hit, QueryTriggers triggers) const {
    Ray ray;
    if (!MakeRay(origin, direction, maxDistance, ray)) {
        return false;
    }
    NearestRay cb;
    cb.broadPhase = &_world->GetContactManager().m_broadPhase;
    cb.mask = layerMask;
    cb.triggers = HitsTriggers(triggers);
    b2RayCastInput input;
    // The segment spans the whole ray, so a fraction times ray.length is the floor distance: 0.25
    // on a ray of length 8 is 2.
    input.p1 = ray.from;
    input.p2 = ray.from + ray.length * ray.direction;
    input.maxFraction = 1.0f;
    cb.broadPhase->RayCast(&cb, input);
    if (cb.fixture == nullptr) {
        return false;
    }
    if (hit != nullptr) {
        const float distance = cb.fraction * ray.length;
        *hit = MakeHit(cb.fixture, ray.from + distance * ray.direction, cb.normal, distance, origin.y);
    }
    return true;
}

int PhysicsWorld::RaycastFan(const glm::vec3& origin, std::span<const glm::vec3> directions,
                             float maxDistance, std::span<RaycastHit> hits, int layerMask,
                             QueryTriggers triggers) const {
    // Only indices present in both spans are cast and written, so spans of unequal length cannot
    // cause an access out of bounds.
    const std::size_t count = std::min(directions.size(), hits.size());
    _rayFan->Cast(_world->GetContactManager().m_broadPhase, origin, directions.first(count), maxDistance,
                  static_cast<std::uint16_t>(layerMask), HitsTriggers(triggers));
    const b2Vec2 from = _rayFan->from();
    const float length = _rayFan->length();
    int hitCount = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Field by field: a whole temporary copied in stalls on its own stores.
        const RayFan::Hit h = _rayFan->HitOf(i);
        RaycastHit& out = hits[i];
        // A miss overwrites every field, so a buffer reused from an earlier fan keeps no old hit.
        if (h.fixture == nullptr) {
            out.collider = nullptr;
            out.rigidbody = nullptr;
            out.point = glm::vec3(0.0f);
            out.normal = glm::vec3(0.0f);
            out.distance = 0.0f;
            continue;
        }
        ++hitCount;
        const float distance = h.fraction * length;
        const b2Vec2 point = from + distance * _rayFan->direction(i);
        out.collider = ColliderOf(h.fixture);
        out.rigidbody = out.collider->attachedRigidbody();
        out.point = fp::FromPlane(point, origin.y);
        out.normal = fp::DirectionFromPlane(h.normal);
        out.distance = distance;
    }
    // Entries beyond the cast directions are reset too and read as misses.
    std::fill(hits.begin() + static_cast<std::ptrdiff_t>(count), hits.end(), RaycastHit{});
    return hitCount;
}

int PhysicsWorld::RaycastFanEnds(const glm::vec3& origin, std::span<const glm::vec3> directions,
                                 float maxDistance, std::span<glm::vec3> ends, int layerMask,
                                 QueryTriggers triggers) const {
    const std::size_t count = std::min(directions.size(), ends.size());
    _rayFan->Cast(_world->GetContactManager().m_broadPhase, origin, directions.first(count), maxDistance,
                  static_cast<std::uint16_t>(layerMask), HitsTriggers(triggers));
    const b2Vec2 from = _rayFan->from();
    const float length = _rayFan->length();
    // A fraction of zero or more marks a hit; a negative one marks a miss.
    const std::span<const float> fractions = _rayFan->fractions();
    int hitCount = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (fractions[i] >= 0.0f) {
            // The hit point exactly as RaycastFan reports it.
            ++hitCount;
            const float distance = fractions[i] * length;
            ends[i] = fp::FromPlane(from + distance * _rayFan->direction(i), origin.y);
        } else {
            // The direction is used as passed in, neither flattened nor normalised: with
            // maxDistance 10, a direction of length 2 ends 20 away, and a height component moves
            // the end off the origin's height.
            ends[i] = origin + directions[i] * maxDistance;
        }
    }
    // Ends without a direction collapse onto the origin and are not counted as hits.
    for (std::size_t i = count; i < ends.size(); ++i) {
        ends[i] = origin;
    }
    return hitCount;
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
            // Returning 1 keeps the ray at full length, so fixtures behind this one are still
            // reported. The broad phase gives no distance order, hence the sorting afterwards.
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
    // The sort must be stable: colliders at equal distance then stay in the serial order set
    // above.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                              float maxDistance, int layerMask, RaycastHit* hit,
                              QueryTriggers triggers) const {
    // Written as a negation so that NaN is caught along with zero and negative radii; all of them
    // are cast as a plain ray.
    if (!(radius > 0.0f)) {
        return Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
    }
    Ray ray;
    if (!MakeRay(origin, direction, maxDistance, ray)) {
        return false;
    }
    const b2Vec2 to = ray.from + ray.length * ray.direction;
    b2AABB box;
    // The box holds the disc at both ends and everywhere between. From (0, 0) to (10, 0) with
    // radius 1 it runs from (-1, -1) to (11, 1). It only gathers candidates; the shape cast
    // decides.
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
                // True keeps the query going. Fixtures arrive in no distance order, so each
                // candidate has to be looked at before the nearest is known.
                return true;
            }
            b2ShapeCastInput in;
            // The fixture is the resting shape A and the disc the moving shape B, so lambda is the
            // fraction of the translation covered before they touch.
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
    // The disc sits at its own local origin, because the start transform already carries the
    // position; setting both would shift it twice.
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
    // Negative and NaN radii leave the result empty. Zero goes through and tests a single point.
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
    // Here the centre is in the shape itself and the transform stays identity, the reverse of
    // SphereCast.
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
    // Returns a copy, so the caller's list survives the next overlap query clearing the scratch.
    return _overlapScratch;
}

int PhysicsWorld::OverlapSphereNonAlloc(const glm::vec3& center, float radius, Collider** results,
                                        int capacity, int layerMask, QueryTriggers triggers) const {
    if (results == nullptr || capacity <= 0) {
        return 0;
    }
    CollectOverlaps(center, radius, layerMask, triggers);
    // The scratch is already in serial order, so cutting it short keeps the earliest colliders:
    // serials 3, 5 and 8 with capacity 2 give 3 and 5.
    const int count = std::min(capacity, static_cast<int>(_overlapScratch.size()));
    std::copy_n(_overlapScratch.begin(), count, results);
    return count;
}

GameObject& RaycastHit::gameObject() const {
    // Valid only on a real hit: collider is null in the entries a fan leaves for its misses.
    return collider->gameObject();
}

}  // namespace engine

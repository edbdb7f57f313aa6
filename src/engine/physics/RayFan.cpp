#include "engine/physics/RayFan.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <box2d/b2_body.h>
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/RaySegment.h"

namespace engine {
namespace {

// Angles are compared as pseudo-angles: a monotone stand-in for an angle on
// [0, 4) (a quarter turn per unit) that costs one division. They grow
// clockwise in the floor plane (from +x towards -y), the way a cone's rays
// turn as their local angle grows, so a cone's fan is already in order.
float PseudoAngle(b2Vec2 v) {
    const float p = v.x / (std::abs(v.x) + std::abs(v.y));
    return v.y <= 0.0f ? 1.0f - p : 3.0f + p;
}

// Widening of each fixture's arc: far more than the rounding of the corners
// seen from the origin, far less than the spacing of any drawn fan.
constexpr float kArcMargin = 1e-4f;
// The nearest distance is a bound, never an estimate: shrink it past rounding.
constexpr float kNearShrink = 1.0f - 1e-5f;
constexpr float kNearSlack = 1e-6f;
// Arcs wider than this (a fixture right beside the origin) simply meet every ray.
constexpr float kWidestArc = 1.9f;

struct Corners {
    b2Vec2 points[b2_maxPolygonVertices];
    int count = 0;
};

// The arc of directions from the origin that meets a convex shape not holding
// the origin, from the shape's corners relative to the origin. False when it
// is too wide to bother (or a corner sits on the origin).
bool ArcOf(const Corners& corners, float& low, float& high) {
    const b2Vec2 first = corners.points[0];
    if (std::abs(first.x) + std::abs(first.y) < 1e-6f) {
        return false;
    }
    const float reference = PseudoAngle(first);
    float lowest = 0.0f;
    float highest = 0.0f;
    for (int k = 1; k < corners.count; ++k) {
        const b2Vec2 v = corners.points[k];
        if (std::abs(v.x) + std::abs(v.y) < 1e-6f) {
            return false;
        }
        float d = PseudoAngle(v) - reference;
        if (d >= 2.0f) {
            d -= 4.0f;
        } else if (d < -2.0f) {
            d += 4.0f;
        }
        lowest = std::min(lowest, d);
        highest = std::max(highest, d);
    }
    if (highest - lowest > kWidestArc) {
        return false;
    }
    low = reference + lowest - kArcMargin;
    high = reference + highest + kArcMargin;
    return true;
}

// Four lanes of floats or of 32-bit masks: the compiler's portable vectors
// (SSE, NEON, WebAssembly SIMD or plain code), whose lane arithmetic is the
// same IEEE single-precision arithmetic as the scalar code's.
using Floats = float __attribute__((vector_size(16)));
using Masks = std::int32_t __attribute__((vector_size(16)));
constexpr int kLanes = 4;

Floats Load(const float* p) {
    Floats v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
Masks Load(const int* p) {
    Masks v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
void Store(float* p, Floats v) {
    std::memcpy(p, &v, sizeof v);
}
void Store(int* p, Masks v) {
    std::memcpy(p, &v, sizeof v);
}
Floats Splat(float x) {
    return Floats{x, x, x, x};
}
Masks Splat(int x) {
    return Masks{x, x, x, x};
}
// Lane by lane; compiled as one vector square root (the file is built
// without errno checks for that).
Floats Sqrt(Floats v) {
    Floats r;
    for (int lane = 0; lane < kLanes; ++lane) {
        r[lane] = std::sqrt(v[lane]);
    }
    return r;
}
float Largest(Floats v) {
    const float a = v[0] > v[1] ? v[0] : v[1];
    const float b = v[2] > v[3] ? v[2] : v[3];
    return a > b ? a : b;
}
Floats Abs(Floats v) {
    return reinterpret_cast<Floats>(reinterpret_cast<Masks>(v) & Splat(0x7fffffff));
}
Floats Select(Masks mask, Floats a, Floats b) {
    return reinterpret_cast<Floats>((reinterpret_cast<Masks>(a) & mask) |
                                    (reinterpret_cast<Masks>(b) & ~mask));
}
Masks Select(Masks mask, Masks a, Masks b) {
    return (a & mask) | (b & ~mask);
}

}  // namespace

void RayFan::MakeRays(const glm::vec3& origin, std::span<const glm::vec3> directions, float maxDistance) {
    const std::size_t n = directions.size();
    const std::size_t padded = (n + kLanes - 1) / kLanes * kLanes;
    _from = b2Vec2(origin.x, origin.z);
    _length = std::min(maxDistance, kMaxCastDistance);
    _unitX.resize(padded);
    _unitY.resize(padded);
    _endX.resize(padded);
    _endY.resize(padded);
    _rayAngles.resize(padded);
    _valid.resize(padded);
    // RaySegment::Make's arithmetic, four rays at a time (spare lanes of the
    // last four get no direction, so they are not valid). The same loop finds
    // the box of the origin and the rays' ends, which holds every ray: for a
    // cone, a fraction of the square its reach spans.
    const Floats fromX = Splat(_from.x);
    const Floats fromY = Splat(_from.y);
    const Floats length = Splat(_length);
    const Masks reaches = Splat(maxDistance > 0.0f ? -1 : 0);
    Masks allValid = Splat(-1);
    Floats lowX = fromX;
    Floats lowY = fromY;
    Floats highX = fromX;
    Floats highY = fromY;
    const glm::vec3* d = directions.data();
    for (std::size_t i = 0; i < padded; i += kLanes) {
        Floats x = Splat(0.0f);
        Floats y = Splat(0.0f);
        Masks spare = Splat(0);
        if (i + kLanes <= n) {
            x = Floats{d[i].x, d[i + 1].x, d[i + 2].x, d[i + 3].x};
            y = Floats{d[i].z, d[i + 1].z, d[i + 2].z, d[i + 3].z};
        } else {
            for (std::size_t lane = 0; lane < kLanes; ++lane) {
                if (i + lane < n) {
                    x[lane] = d[i + lane].x;
                    y[lane] = d[i + lane].z;
                } else {
                    spare[lane] = -1;
                }
            }
        }
        const Floats len = Sqrt(x * x + y * y);  // b2Vec2::Length
        const Floats inverse = Splat(1.0f) / len;
        const Floats ux = inverse * x;
        const Floats uy = inverse * y;
        const Floats endX = fromX + length * ux;
        const Floats endY = fromY + length * uy;
        Store(&_unitX[i], ux);
        Store(&_unitY[i], uy);
        Store(&_endX[i], endX);
        Store(&_endY[i], endY);
        // PseudoAngle of the direction.
        const Floats p = ux / (Abs(ux) + Abs(uy));
        Store(&_rayAngles[i], Select(uy <= Splat(0.0f), Splat(1.0f) - p, Splat(3.0f) + p));
        const Masks valid = (len > Splat(1e-6f)) & reaches;
        Store(&_valid[i], valid);
        allValid &= valid | spare;
        const Floats boundX = Select(valid, endX, fromX);
        const Floats boundY = Select(valid, endY, fromY);
        lowX = Select(boundX < lowX, boundX, lowX);
        lowY = Select(boundY < lowY, boundY, lowY);
        highX = Select(boundX > highX, boundX, highX);
        highY = Select(boundY > highY, boundY, highY);
    }
    _allValid = allValid[0] != 0 && allValid[1] != 0 && allValid[2] != 0 && allValid[3] != 0;
    _bounds.lowerBound = b2Vec2(std::min({lowX[0], lowX[1], lowX[2], lowX[3]}),
                                std::min({lowY[0], lowY[1], lowY[2], lowY[3]}));
    _bounds.upperBound = b2Vec2(std::max({highX[0], highX[1], highX[2], highX[3]}),
                                std::max({highY[0], highY[1], highY[2], highY[3]}));
    _rayAngles.resize(n);
}

bool RayFan::OrderRays() {
    const std::size_t n = _rayAngles.size();
    const float* angles = _rayAngles.data();
    // Count the steps down and up between neighbours, the step from the last
    // ray back to the first included.
    int falls = 0;
    int rises = 0;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        falls += angles[k + 1] < angles[k] ? 1 : 0;
        rises += angles[k + 1] > angles[k] ? 1 : 0;
    }
    falls += angles[0] < angles[n - 1] ? 1 : 0;
    rises += angles[0] > angles[n - 1] ? 1 : 0;
    const auto stepAfter = [&](bool down) {
        for (std::size_t k = 0; k + 1 < n; ++k) {
            if (down ? angles[k + 1] < angles[k] : angles[k + 1] > angles[k]) {
                return static_cast<int>(k + 1);
            }
        }
        return 0;  // the step is the wrap from the last ray to the first (or there is none)
    };
    if (falls <= 1) {
        _clockwise = false;
        _start = stepAfter(true);  // the smallest angle
        return true;
    }
    if (rises <= 1) {
        const int afterRise = stepAfter(false);
        _clockwise = true;
        _start = afterRise == 0 ? static_cast<int>(n) - 1 : afterRise - 1;  // the smallest, read backwards
        return true;
    }
    return false;
}

void RayFan::PlaceRays() {
    const std::size_t n = _rayAngles.size();
    const std::size_t padded = n + kLanes;  // a test of four may start at the last ray
    _placedEndX.resize(padded);
    _placedEndY.resize(padded);
    _placedAngles.resize(n);
    const auto start = static_cast<std::ptrdiff_t>(_start);
    const auto copy = [&](const std::vector<float>& from, std::vector<float>& to) {
        if (_clockwise) {
            std::reverse_copy(from.begin(), from.begin() + start + 1, to.begin());
            std::reverse_copy(from.begin() + start + 1, from.begin() + static_cast<std::ptrdiff_t>(n),
                              to.begin() + start + 1);
        } else {
            std::copy(from.begin() + start, from.begin() + static_cast<std::ptrdiff_t>(n), to.begin());
            std::copy(from.begin(), from.begin() + start,
                      to.begin() + static_cast<std::ptrdiff_t>(n) - start);
        }
    };
    copy(_endX, _placedEndX);
    copy(_endY, _placedEndY);
    copy(_rayAngles, _placedAngles);
    std::fill(_placedEndX.begin() + static_cast<std::ptrdiff_t>(n), _placedEndX.end(), _from.x);
    std::fill(_placedEndY.begin() + static_cast<std::ptrdiff_t>(n), _placedEndY.end(), _from.y);
}

void RayFan::Gather(const b2BroadPhase& broadPhase, std::uint16_t layerMask, bool hitTriggers) {
    _candidates.clear();
    struct Query {
        const b2BroadPhase* broadPhase;
        RayFan* fan;
        std::uint16_t mask;
        bool triggers;
        bool QueryCallback(int32 proxyId) {
            const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
            b2Fixture* f = proxy->fixture;
            if ((f->GetFilterData().categoryBits & mask) != 0 && (triggers || !f->IsSensor())) {
                fan->AddCandidate(f, proxy->childIndex);
            }
            return true;
        }
    } query{&broadPhase, this, layerMask, hitTriggers};
    broadPhase.Query(&query, _bounds);
}

void RayFan::AddCandidate(b2Fixture* f, int child) {
    const b2Vec2 from = _from;
    const float length = _length;
    // Farther than the rays reach, whatever the direction.
    const b2AABB& box = f->GetAABB(child);
    const float dx = std::max({box.lowerBound.x - from.x, 0.0f, from.x - box.upperBound.x});
    const float dy = std::max({box.lowerBound.y - from.y, 0.0f, from.y - box.upperBound.y});
    const float boxDistanceSquared = dx * dx + dy * dy;
    if (boxDistanceSquared > length * length * (1.0f + 1e-4f)) {
        return;
    }
    // Filled in place: a whole candidate copied in would cost more than its arithmetic.
    Candidate& c = _candidates.emplace_back();
    c.fixture = f;
    c.child = child;
    c.allRays = false;
    const b2Transform& xf = f->GetBody()->GetTransform();
    c.qc = xf.q.c;
    c.qs = xf.q.s;
    c.px = xf.p.x;
    c.py = xf.p.y;
    Corners corners;
    c.polygon = f->GetType() == b2Shape::e_polygon;
    if (c.polygon) {
        const auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
        // Exactly the first half of Box2D's b2PolygonShape::RayCast, which
        // depends on the origin only.
        const b2Vec2 localFrom = b2MulT(xf.q, from - xf.p);
        c.localFromX = localFrom.x;
        c.localFromY = localFrom.y;
        c.count = polygon->m_count;
        float near = 0.0f;
        bool inside = true;
        for (int32 i = 0; i < polygon->m_count; ++i) {
            const float numerator = b2Dot(polygon->m_normals[i], polygon->m_vertices[i] - localFrom);
            c.numerators[i] = numerator;
            c.normalX[i] = polygon->m_normals[i].x;
            c.normalY[i] = polygon->m_normals[i].y;
            if (numerator < 0.0f) {
                inside = false;
                near = std::max(near, -numerator);  // outside this edge by that much at least
            }
        }
        if (inside) {
            _candidates.pop_back();  // a ray leaving a polygon never hits it
            return;
        }
        c.nearFraction = near / length * kNearShrink - kNearSlack;
        corners.count = polygon->m_count;
        for (int32 k = 0; k < polygon->m_count; ++k) {
            corners.points[k] = b2Mul(xf.q, polygon->m_vertices[k] - localFrom);
        }
    } else if (dx <= 0.0f && dy <= 0.0f) {
        c.allRays = true;
        c.nearFraction = 0.0f;
    } else {
        c.nearFraction = std::sqrt(boxDistanceSquared) / length * kNearShrink - kNearSlack;
        corners.count = 4;
        corners.points[0] = box.lowerBound - from;
        corners.points[1] = b2Vec2(box.upperBound.x, box.lowerBound.y) - from;
        corners.points[2] = box.upperBound - from;
        corners.points[3] = b2Vec2(box.lowerBound.x, box.upperBound.y) - from;
    }
    if (c.nearFraction > 1.0f) {
        _candidates.pop_back();  // beyond the rays' reach
        return;
    }
    if (!c.allRays && !ArcOf(corners, c.arcLow, c.arcHigh)) {
        c.allRays = true;
    }
}

void RayFan::MakeRuns() {
    const int n = static_cast<int>(_rayAngles.size());
    const auto firstNotBelow = [this](float angle) {
        return static_cast<int>(std::lower_bound(_placedAngles.begin(), _placedAngles.end(), angle) -
                                _placedAngles.begin());
    };
    const auto firstAbove = [this](float angle) {
        return static_cast<int>(std::upper_bound(_placedAngles.begin(), _placedAngles.end(), angle) -
                                _placedAngles.begin());
    };
    _runs.clear();
    const auto add = [this](int candidate, int begin, int end) {
        if (begin >= end) {
            return;
        }
        const Candidate& c = _candidates[static_cast<std::size_t>(candidate)];
        const Run run{candidate, begin, end, c.nearFraction, c.polygon};
        // Nearest first; there are few, so an insertion sort beats the library's.
        std::size_t at = _runs.size();
        _runs.push_back(run);
        for (; at > 0 && _runs[at - 1].nearFraction > run.nearFraction; --at) {
            _runs[at] = _runs[at - 1];
        }
        _runs[at] = run;
    };
    for (std::size_t i = 0; i < _candidates.size(); ++i) {
        const Candidate& c = _candidates[i];
        const int index = static_cast<int>(i);
        if (c.allRays) {
            add(index, 0, n);
            continue;
        }
        const float turns = std::floor(c.arcLow / 4.0f);
        const float low = c.arcLow - turns * 4.0f;
        const float high = c.arcHigh - turns * 4.0f;
        add(index, firstNotBelow(low), firstAbove(std::min(high, 4.0f)));
        if (high >= 4.0f) {
            add(index, 0, firstAbove(high - 4.0f));  // the part past the wrap
        }
    }
    const std::size_t padded = static_cast<std::size_t>(n) + kLanes;
    _bestFraction.assign(padded, 1.0f);
    _bestCandidate.assign(padded, -1);
    _bestEdge.assign(padded, -1);
    _otherNormals.resize(padded);
}

// b2PolygonShape::RayCast, lane by lane, for the four rays from position
// `first` on that the run covers: each lane does exactly Box2D's scalar
// arithmetic, with its best hit so far as the ray's reach.
void RayFan::TestFour(int first, const Run& run) {
    const Candidate& c = _candidates[static_cast<std::size_t>(run.candidate)];
    const auto at = static_cast<std::size_t>(first);
    const Masks position = Splat(first) + Masks{0, 1, 2, 3};
    const Masks eligible = position < Splat(run.end);
    const Floats best = Load(&_bestFraction[at]);
    // The ray's end in the polygon's frame, less the origin's, is the ray's
    // direction there.
    const Floats vx = Load(&_placedEndX[at]) - Splat(c.px);
    const Floats vy = Load(&_placedEndY[at]) - Splat(c.py);
    const Floats qc = Splat(c.qc);
    const Floats qs = Splat(c.qs);
    const Floats dx = (qc * vx + qs * vy) - Splat(c.localFromX);
    const Floats dy = (-qs * vx + qc * vy) - Splat(c.localFromY);
    Floats lower = Splat(0.0f);
    Floats upper = best;
    Masks index = Splat(-1);
    Masks rejected = Splat(0);
    const Floats zero = Splat(0.0f);
    for (int i = 0; i < c.count; ++i) {
        const Floats numerator = Splat(c.numerators[i]);
        const Floats denominator = Splat(c.normalX[i]) * dx + Splat(c.normalY[i]) * dy;
        // Where Box2D returns at once, a lane keeps going with its answer
        // fixed as "no hit": the same result.
        rejected |= (denominator == zero) & (numerator < zero);
        const Masks enters = (denominator < zero) & (numerator < lower * denominator);
        const Masks leaves = (denominator > zero) & (numerator < upper * denominator);
        const Floats crossing = numerator / denominator;  // used only where it enters or leaves
        lower = Select(enters, crossing, lower);
        index = Select(enters, Splat(i), index);
        upper = Select(leaves, crossing, upper);
        rejected |= upper < lower;
    }
    const Masks hit = eligible & ~rejected & (index >= Splat(0));
    Store(&_bestFraction[at], Select(hit, lower, best));
    Store(&_bestCandidate[at], Select(hit, Splat(run.candidate), Load(&_bestCandidate[at])));
    Store(&_bestEdge[at], Select(hit, index, Load(&_bestEdge[at])));
}

// Another shape, by Box2D's own test, one ray at a time.
void RayFan::TestOther(int first, const Run& run) {
    const Candidate& c = _candidates[static_cast<std::size_t>(run.candidate)];
    for (int k = first; k < std::min(first + kLanes, run.end); ++k) {
        const auto position = static_cast<std::size_t>(k);
        b2RayCastInput input;
        input.p1 = _from;
        input.p2 = b2Vec2(_placedEndX[position], _placedEndY[position]);
        input.maxFraction = _bestFraction[position];
        b2RayCastOutput out;
        if (c.fixture->RayCast(&out, input, c.child)) {
            _bestFraction[position] = out.fraction;
            _bestCandidate[position] = run.candidate;
            _bestEdge[position] = -1;
            _otherNormals[position] = out.normal;
        }
    }
}

void RayFan::Sweep() {
    // Nearest run first, four rays at a time; four rays whose best hits all
    // lie nearer than the run's candidate are left alone.
    for (const Run& run : _runs) {
        for (int first = run.begin; first < run.end; first += kLanes) {
            const Floats best = Load(&_bestFraction[static_cast<std::size_t>(first)]);
            if (run.nearFraction > Largest(best)) {
                continue;
            }
            if (run.polygon) {
                TestFour(first, run);
            } else {
                TestOther(first, run);
            }
        }
    }
}

void RayFan::CastOneByOne(const b2BroadPhase& broadPhase, std::uint16_t layerMask, bool hitTriggers) {
    // Box2D's own tree walk and shape tests with a closest-hit rule.
    struct Nearest {
        const b2BroadPhase* broadPhase;
        std::uint16_t mask;
        bool triggers;
        Hit hit;
        float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
            const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
            b2Fixture* f = proxy->fixture;
            if ((f->GetFilterData().categoryBits & mask) == 0 || (!triggers && f->IsSensor())) {
                return input.maxFraction;
            }
            b2RayCastOutput out;
            if (!f->RayCast(&out, input, proxy->childIndex)) {
                return input.maxFraction;
            }
            hit = {f, out.normal, out.fraction};
            return out.fraction;
        }
    };
    for (std::size_t ray = 0; ray < _hits.size(); ++ray) {
        if (_valid[ray] == 0) {
            continue;
        }
        Nearest nearest{&broadPhase, layerMask, hitTriggers, Hit{}};
        b2RayCastInput input;
        input.p1 = _from;
        input.p2 = b2Vec2(_endX[ray], _endY[ray]);
        input.maxFraction = 1.0f;
        broadPhase.RayCast(&nearest, input);
        _hits[ray] = nearest.hit;
    }
}

void RayFan::ScatterFractions() {
    const std::size_t n = _rayAngles.size();
    const auto start = static_cast<std::size_t>(_start);
    float* out = _fractions.data();
    const float* fraction = _bestFraction.data();
    const int* candidate = _bestCandidate.data();
    const auto take = [&](std::size_t ray, std::size_t position) {
        out[ray] = candidate[position] >= 0 ? fraction[position] : -1.0f;
    };
    if (_clockwise) {
        for (std::size_t k = 0; k <= start; ++k) {
            take(start - k, k);
        }
        for (std::size_t k = start + 1; k < n; ++k) {
            take(n + start - k, k);
        }
    } else {
        for (std::size_t k = 0; k < n - start; ++k) {
            take(start + k, k);
        }
        for (std::size_t k = n - start; k < n; ++k) {
            take(start + k - n, k);
        }
    }
}

void RayFan::Cast(const b2BroadPhase& broadPhase, const glm::vec3& origin,
                  std::span<const glm::vec3> directions, float maxDistance, std::uint16_t layerMask,
                  bool hitTriggers) {
    const std::size_t n = directions.size();
    MakeRays(origin, directions, maxDistance);
    _candidates.clear();
    _fractions.assign(n, -1.0f);
    _oneByOne = n > 0 && !(_allValid && OrderRays());
    if (_oneByOne) {
        _hits.assign(n, Hit{});
        CastOneByOne(broadPhase, layerMask, hitTriggers);
        for (std::size_t ray = 0; ray < n; ++ray) {
            _fractions[ray] = _hits[ray].fixture != nullptr ? _hits[ray].fraction : -1.0f;
        }
        return;
    }
    if (n == 0) {
        return;
    }
    Gather(broadPhase, layerMask, hitTriggers);
    if (_candidates.empty()) {
        return;
    }
    PlaceRays();
    MakeRuns();
    Sweep();
    ScatterFractions();
}

}  // namespace engine

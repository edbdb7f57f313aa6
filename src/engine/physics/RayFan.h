#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>
#include <box2d/b2_settings.h>
#include <glm/vec3.hpp>

class b2BroadPhase;
class b2Fixture;

namespace engine {

// Casts a fan of rays from one point against the simulation's fixtures: what a
// vision cone does every frame. Each ray gets the same nearest hit as Box2D's
// own one-ray-at-a-time b2World::RayCast with a closest-hit callback (the same
// polygon arithmetic, bit for bit), but the work per ray is small:
//   1. the fixtures in the box around the fan are gathered once per fan;
//   2. each polygon's part of the ray test that depends only on the origin
//      (the origin in its frame, its distance to each edge) is done once, and
//      gives a lower bound of the distance at which any ray can hit it;
//      polygons holding the origin are dropped (a ray leaving one never hits it);
//   3. the rays turn one way round, as a cone's do, so their directions
//      (pseudo-angles, without trigonometry) are in order once the fan is
//      read from the right ray on, and each fixture's angular extent seen
//      from the origin becomes the run of rays it can meet;
//   4. nearest fixture first, each one's run of rays is tested four rays at
//      once (every lane does exactly Box2D's scalar arithmetic), skipping the
//      fours whose best hits all lie nearer than the fixture.
// Rays that do not turn one way round (or that include one without a floor
// direction) are cast one at a time instead, with the same results.
// The scratch buffers are kept, so a fan allocates nothing once warmed up.
class RayFan {
  public:
    struct Hit {
        b2Fixture* fixture = nullptr;  // null: the ray hits nothing
        b2Vec2 normal{0.0f, 0.0f};
        float fraction = 1.0f;  // of the segment from the origin to the ray's end
    };

    // One ray from `origin` along each direction, maxDistance long, made as
    // RaySegment makes it (a direction without a floor part hits nothing).
    // HitOf then gives each ray's nearest hit.
    void Cast(const b2BroadPhase& broadPhase, const glm::vec3& origin, std::span<const glm::vec3> directions,
              float maxDistance, std::uint16_t layerMask, bool hitTriggers);
    Hit HitOf(std::size_t ray) const {
        if (_oneByOne) {
            return _hits[ray];
        }
        return _candidates.empty() ? Hit{} : BestAt(PositionOf(ray));
    }
    // Only the fraction at which each ray hits, negative where it hits nothing.
    std::span<const float> fractions() const { return _fractions; }
    // The last fan's segments: shared start and length, each ray's unit direction.
    b2Vec2 from() const { return _from; }
    float length() const { return _length; }
    b2Vec2 direction(std::size_t ray) const { return {_unitX[ray], _unitY[ray]}; }

  private:
    struct Candidate {
        // Left unset: each field is written when the candidate is made, and
        // zeroing the whole record first costs more than its arithmetic.
        Candidate() {}
        b2Fixture* fixture;
        int child;
        bool polygon;  // false: another shape, tested by Box2D itself
        int count;     // edges
        // The polygon's frame and, per edge, its normal and the origin's
        // distance inside it (negative: outside), as Box2D's test uses them.
        float qc, qs, px, py;
        float localFromX, localFromY;
        float normalX[b2_maxPolygonVertices];
        float normalY[b2_maxPolygonVertices];
        float numerators[b2_maxPolygonVertices];
        float nearFraction;  // no ray meets it nearer than this
        bool allRays;        // its arc is too wide to bother: every ray may meet it
        float arcLow, arcHigh;
    };
    // A run of rays (positions in direction order) that one candidate may meet.
    struct Run {
        int candidate;
        int begin, end;
        float nearFraction;  // the candidate's
        bool polygon;
    };

    void MakeRays(const glm::vec3& origin, std::span<const glm::vec3> directions, float maxDistance);
    // Finds where the directions start and which way they turn; false when
    // they do not turn one way round.
    bool OrderRays();
    // The ray at a position in direction order.
    int RayAt(int position) const {
        const int n = static_cast<int>(_rayAngles.size());
        const int ray = _clockwise ? _start - position : _start + position;
        return ray >= n ? ray - n : (ray < 0 ? ray + n : ray);
    }
    std::size_t PositionOf(std::size_t ray) const {
        const auto n = static_cast<int>(_rayAngles.size());
        const int r = static_cast<int>(ray);
        const int position = _clockwise ? _start - r : r - _start;
        return static_cast<std::size_t>(position < 0 ? position + n : position);
    }
    // Copies the ends and angles into direction order.
    void PlaceRays();
    void Gather(const b2BroadPhase& broadPhase, std::uint16_t layerMask, bool hitTriggers);
    void AddCandidate(b2Fixture* fixture, int child);
    void MakeRuns();
    void Sweep();
    void TestFour(int first, const Run& run);
    void TestOther(int first, const Run& run);
    Hit BestAt(std::size_t position) const {
        const int best = _bestCandidate[position];
        if (best < 0) {
            return Hit{};
        }
        const Candidate& c = _candidates[static_cast<std::size_t>(best)];
        if (!c.polygon) {
            return {c.fixture, _otherNormals[position], _bestFraction[position]};
        }
        // b2Mul(xf.q, normal) of the entering edge, as Box2D reports it.
        const auto edge = static_cast<std::size_t>(_bestEdge[position]);
        return {c.fixture,
                b2Vec2(c.qc * c.normalX[edge] - c.qs * c.normalY[edge],
                       c.qs * c.normalX[edge] + c.qc * c.normalY[edge]),
                _bestFraction[position]};
    }
    // Each ray's fraction, from direction order back to the given one.
    void ScatterFractions();
    void CastOneByOne(const b2BroadPhase& broadPhase, std::uint16_t layerMask, bool hitTriggers);

    // The rays, one entry per ray in each array, in the given order.
    b2Vec2 _from{0.0f, 0.0f};
    float _length = 0.0f;
    b2AABB _bounds;
    std::vector<float> _unitX, _unitY, _endX, _endY;
    std::vector<float> _rayAngles;     // pseudo-angle per ray
    std::vector<std::int32_t> _valid;  // 0: the ray hits nothing
    bool _allValid = true;
    bool _oneByOne = false;  // the rays were cast one at a time, into _hits
    std::vector<Hit> _hits;
    std::vector<float> _fractions;  // per ray; negative: no hit

    // Direction order: from ray _start on, one way round. Per position, the
    // best hit so far (whole blocks of four).
    int _start = 0;
    bool _clockwise = false;
    std::vector<float> _placedEndX, _placedEndY, _placedAngles;
    std::vector<float> _bestFraction;
    std::vector<int> _bestCandidate;  // -1: none yet
    std::vector<int> _bestEdge;       // for polygons; -1 with another shape's normal in _otherNormals
    std::vector<b2Vec2> _otherNormals;

    std::vector<Candidate> _candidates;
    std::vector<Run> _runs;  // nearest candidate first
};

}  // namespace engine

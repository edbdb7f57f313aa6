// The rays the vision cones draw with each frame: 40 cones of 91 rays in a level of 200 walls,
// cast as fans (what the cones do) and, as the baseline, one at a time through Box2D's own
// b2World::RayCast with a closest-hit callback. Both cast exactly the same rays; the fans must
// find exactly the same hits (checked before timing) and be at least ten times faster.
#include <cmath>
#include <random>
#include <span>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include "AllocationsPerIteration.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr int kWalls = 200;
constexpr int kCones = 40;
constexpr float kViewAngle = 90.0f;
constexpr float kMeshResolution = 1.0f;  // rays per degree
constexpr float kViewRadius = 8.0f;
constexpr float kLevelHalfSize = 30.0f;
constexpr int kObstacleLayer = 8;
constexpr int kMask = engine::LayerBit(kObstacleLayer);

struct Cone {
    glm::vec3 position;
    glm::quat rotation;
};

// A level of scattered wall boxes (a few thin, a few long, turned at random)
// and the cones that look through it.
struct Level {
    engine::World world;
    engine::PhysicsWorld& physics = world.AddService<engine::PhysicsWorld>();
    std::vector<Cone> cones;
    std::vector<glm::vec3> localRays;  // the fan in a cone's own frame, as the cones keep it

    Level() {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> place(-kLevelHalfSize, kLevelHalfSize);
        std::uniform_real_distribution<float> length(0.5f, 6.0f);
        std::uniform_real_distribution<float> thickness(0.2f, 1.0f);
        std::uniform_real_distribution<float> yaw(0.0f, 360.0f);
        for (int i = 0; i < kWalls; ++i) {
            engine::GameObject& wall = world.CreateObject("Wall");
            wall.SetLayer(kObstacleLayer);
            wall.transform().SetPosition({place(rng), 0.0f, place(rng)});
            wall.transform().SetEulerAngles({0.0f, yaw(rng), 0.0f});
            wall.AddComponent<engine::BoxCollider>().SetSize({length(rng), 2.5f, thickness(rng)});
        }
        for (int i = 0; i < kCones; ++i) {
            cones.push_back(
                {{place(rng), 1.0f, place(rng)}, engine::math::EulerDegrees(0.0f, yaw(rng), 0.0f)});
        }
        world.Frame(0.02f);
        const int rays = static_cast<int>(std::lround(kViewAngle * kMeshResolution));
        const float step = kViewAngle / static_cast<float>(rays);
        for (int i = 0; i <= rays; ++i) {
            const float a = glm::radians(step * static_cast<float>(i) - kViewAngle / 2.0f);
            localRays.emplace_back(std::sin(a), 0.0f, std::cos(a));
        }
    }

    // The cone's rays in the world, as a cone turns its fan each frame.
    void Directions(const Cone& cone, std::vector<glm::vec3>& out) const {
        out.resize(localRays.size());
        for (std::size_t i = 0; i < localRays.size(); ++i) {
            out[i] = cone.rotation * localRays[i];
        }
    }
};

// The baseline: Box2D's own ray cast, one ray at a time, nearest hit kept.
struct ClosestHit : b2RayCastCallback {
    b2Fixture* fixture = nullptr;
    float fraction = 1.0f;
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float t) override {
        if ((f->GetFilterData().categoryBits & kMask) == 0) {
            return -1.0f;  // not an obstacle: ignore and go on
        }
        fixture = f;
        fraction = t;
        return t;
    }
};

// The ray exactly as PhysicsWorld makes it from a 3D direction: flattened, made unit, clipped.
ClosestHit CastPlain(const b2World& box2d, const glm::vec3& origin, const glm::vec3& direction) {
    const b2Vec2 from(origin.x, origin.z);
    b2Vec2 d(direction.x, direction.z);
    const float len = d.Length();
    const b2Vec2 unit = (1.0f / len) * d;
    ClosestHit cb;
    box2d.RayCast(&cb, from, from + kViewRadius * unit);
    return cb;
}

void CountRays(benchmark::State& state, int hits) {
    const double raysPerFrame = static_cast<double>(kCones) * 91.0;
    state.counters["rays/frame"] = raysPerFrame;
    state.counters["hit share"] =
        static_cast<double>(hits) / (raysPerFrame * static_cast<double>(state.iterations()));
}

// Every ray of every cone: the fan's hit against Box2D's (same collider, same distance), and
// the end the cones draw with at that hit.
int Mismatches(const Level& level) {
    int mismatches = 0;
    std::vector<glm::vec3> directions;
    std::vector<engine::RaycastHit> hits;
    std::vector<glm::vec3> ends;
    for (const Cone& cone : level.cones) {
        level.Directions(cone, directions);
        hits.resize(directions.size());
        ends.resize(directions.size());
        level.physics.RaycastFan(cone.position, directions, kViewRadius, hits, kMask);
        level.physics.RaycastFanEnds(cone.position, directions, kViewRadius, ends, kMask);
        for (std::size_t i = 0; i < directions.size(); ++i) {
            const ClosestHit plain = CastPlain(level.physics.box2dWorld(), cone.position, directions[i]);
            const engine::Collider* expected =
                plain.fixture != nullptr
                    ? reinterpret_cast<engine::Collider*>(plain.fixture->GetUserData().pointer)
                    : nullptr;
            const glm::vec3 end =
                expected != nullptr ? hits[i].point : cone.position + directions[i] * kViewRadius;
            const bool same = hits[i].collider == expected &&
                              (expected == nullptr || hits[i].distance == plain.fraction * kViewRadius) &&
                              ends[i] == end;
            mismatches += same ? 0 : 1;
        }
    }
    return mismatches;
}

void BM_ConeRaysPerFrame(benchmark::State& state) {
    Level level;
    if (const int wrong = Mismatches(level); wrong != 0) {
        state.SkipWithError((std::to_string(wrong) + " rays differ from Box2D's own cast").c_str());
        return;
    }
    std::vector<glm::vec3> directions;
    std::vector<glm::vec3> ends(level.localRays.size());
    int hitCount = 0;
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        float total = 0.0f;
        for (const Cone& cone : level.cones) {
            level.Directions(cone, directions);
            hitCount += level.physics.RaycastFanEnds(cone.position, directions, kViewRadius, ends, kMask);
            for (const glm::vec3& end : ends) {
                total += end.x;
            }
        }
        benchmark::DoNotOptimize(total);
    }
    CountRays(state, hitCount);
}
BENCHMARK(BM_ConeRaysPerFrame)->Unit(benchmark::kMicrosecond);

void BM_ConeRaysPlainBox2D(benchmark::State& state) {
    Level level;
    const b2World& box2d = level.physics.box2dWorld();
    std::vector<glm::vec3> directions;
    int hitCount = 0;
    for (auto _ : state) {
        float total = 0.0f;
        for (const Cone& cone : level.cones) {
            level.Directions(cone, directions);
            for (const glm::vec3& direction : directions) {
                const ClosestHit hit = CastPlain(box2d, cone.position, direction);
                total += hit.fixture != nullptr ? hit.fraction * kViewRadius : kViewRadius;
                hitCount += hit.fixture != nullptr ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(total);
    }
    CountRays(state, hitCount);
}
BENCHMARK(BM_ConeRaysPlainBox2D)->Unit(benchmark::kMicrosecond);

}  // namespace

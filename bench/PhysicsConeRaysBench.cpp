#include <cmath>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr int kWalls = 200;
constexpr int kCones = 40;
constexpr float kViewAngle = 90.0f;
constexpr float kMeshResolution = 1.0f;  // rays per degree
constexpr float kViewRadius = 8.0f;
constexpr float kLevelHalfSize = 30.0f;
constexpr int kObstacleLayer = 8;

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
    }
};

// One frame of cone drawing: every cone casts viewAngle x meshResolution + 1
// rays against the obstacle layers, as the vision cones do each frame.
void BM_ConeRaysPerFrame(benchmark::State& state) {
    Level level;
    const int rays = static_cast<int>(std::lround(kViewAngle * kMeshResolution));
    const float step = kViewAngle / static_cast<float>(rays);
    const int mask = engine::LayerBit(kObstacleLayer);
    int hits = 0;
    for (auto _ : state) {
        float total = 0.0f;
        for (const Cone& cone : level.cones) {
            for (int i = 0; i <= rays; ++i) {
                const float a = glm::radians(step * static_cast<float>(i) - kViewAngle / 2.0f);
                const glm::vec3 dir = cone.rotation * glm::vec3(std::sin(a), 0.0f, std::cos(a));
                engine::RaycastHit hit;
                if (level.physics.Raycast(cone.position, dir, kViewRadius, mask, &hit)) {
                    total += hit.distance;
                    ++hits;
                } else {
                    total += kViewRadius;
                }
            }
        }
        benchmark::DoNotOptimize(total);
    }
    const double raysPerFrame = static_cast<double>(kCones * (rays + 1));
    state.counters["rays/frame"] = raysPerFrame;
    state.counters["hit share"] =
        static_cast<double>(hits) / (raysPerFrame * static_cast<double>(state.iterations()));
    state.counters["rays/s"] = benchmark::Counter(raysPerFrame * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ConeRaysPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

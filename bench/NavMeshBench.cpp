// Baking and querying a navigation mesh the size of the largest levels.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/nav/NavMesh.h"

namespace {

// A 40 x 40 room with a grid of walls and pillars, about what a big level holds.
engine::NavMeshBuildInput BigLevel() {
    std::vector<engine::NavMeshBox> floors{{{0, 0, 0}, {40, 0, 40}, 0}};
    std::vector<engine::NavMeshBox> walls;
    for (int i = -3; i <= 3; ++i) {
        walls.push_back({{i * 5.0f, 1.5f, -10.0f}, {0.3f, 3, 8}, 0});
        walls.push_back({{i * 5.0f, 1.5f, 10.0f}, {0.3f, 3, 8}, 0});
        walls.push_back({{i * 5.0f + 2.5f, 1, 0}, {1, 2, 1}, 45});
    }
    return engine::NavMeshBuildInput::FromBoxes(floors, walls);
}

void BM_BakeBigLevel(benchmark::State& state) {
    const auto input = BigLevel();
    for (auto _ : state) {
        std::string error;
        auto mesh = engine::NavMesh::Build(input, &error);
        benchmark::DoNotOptimize(mesh);
    }
}
BENCHMARK(BM_BakeBigLevel)->Unit(benchmark::kMillisecond);

void BM_PathAcrossBigLevel(benchmark::State& state) {
    std::string error;
    const auto mesh = engine::NavMesh::Build(BigLevel(), &error);
    for (auto _ : state) {
        auto path = mesh->FindPath({-19, 0, -19}, {19, 0, 19});
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(BM_PathAcrossBigLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

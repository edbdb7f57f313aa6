// Loading a level: baking navigation meshes the size of big levels, and the whole load of the
// largest shipped level (map, scene, navigation mesh). Goals: the largest shipped level under
// 15 ms, a 100 x 100 map under 60 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/LevelSceneBuilder.h"
#include "game/flow/level_format/LevelMapParser.h"
#include "game/gameplay/enemies/EnemyFactory.h"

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

// A 100 x 100 map drawn as the shipped levels are: one-unit walls on the unit grid splitting it
// into rooms joined by two-unit doorways, and crates in the rooms, every third one turned.
engine::NavMeshBuildInput HundredByHundred() {
    std::vector<engine::NavMeshBox> floors{{{0, 0, 0}, {100, 0, 100}, 0}};
    std::vector<engine::NavMeshBox> walls;
    for (int line = -4; line <= 4; ++line) {
        const float at = static_cast<float>(line) * 10.0f + 0.5f;
        for (int piece = -5; piece < 5; ++piece) {
            const float middle = static_cast<float>(piece) * 10.0f + 5.0f;  // 8 of each 10 units walled
            walls.push_back({{at, 1.25f, middle}, {1.0f, 2.5f, 8.0f}, 0});
            walls.push_back({{middle, 1.25f, at}, {8.0f, 2.5f, 1.0f}, 0});
        }
    }
    for (int x = -5; x < 5; ++x) {
        for (int z = -5; z < 5; ++z) {
            const float turn = (x + z) % 3 == 0 ? 45.0f : 0.0f;
            walls.push_back({{x * 10.0f + 5.0f, 0.5f, z * 10.0f + 3.5f}, {2.0f, 1.0f, 1.0f}, turn});
        }
    }
    return engine::NavMeshBuildInput::FromBoxes(floors, walls);
}

void Bake(benchmark::State& state, const engine::NavMeshBuildInput& input) {
    for (auto _ : state) {
        std::string error;
        auto mesh = engine::NavMesh::Build(input, &error);
        if (!mesh) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(mesh);
    }
}

void BM_BakeBigLevel(benchmark::State& state) {
    Bake(state, BigLevel());
}
BENCHMARK(BM_BakeBigLevel)->Unit(benchmark::kMillisecond);

void BM_Bake100x100Map(benchmark::State& state) {
    Bake(state, HundredByHundred());
}
BENCHMARK(BM_Bake100x100Map)->Unit(benchmark::kMillisecond);

// The whole load of the largest level the game ships: read the map, build the scene (floor,
// walls, guards from their template, navigation mesh), then let it go again.
void BM_LoadLargestShippedLevel(benchmark::State& state) {
    const std::string file = std::string(DUSKVEIL_CONTENT_DIR) + "/levels/warehouse/level10.tmj";
    engine::World world;
    world.AddService<engine::PhysicsWorld>();
    world.AddService<engine::TweenManager>();
    world.AddService<engine::AnimationSystem>();
    world.AddService<engine::NavigationSystem>();
    duskveil::EnemyFactory::RegisterEnemyTemplate(world, DUSKVEIL_CONTENT_DIR);
    world.RegisterSceneBuilder("Level10", [&world, &file](engine::Scene&) {
        const duskveil::LevelMapParseResult result = duskveil::LevelMapParser::LoadFile(file);
        if (result.Ok()) {
            duskveil::LevelSceneBuilder::Build(world, *result.map);
        }
    });
    for (auto _ : state) {
        world.LoadSceneAsync("Level10");
        world.Frame(1.0f / 60.0f);
        state.PauseTiming();
        if (world.GetScene("Level10") == nullptr || world.Find("Level") == nullptr) {
            state.SkipWithError("level10 did not load");
            return;
        }
        world.UnloadSceneAsync("Level10");
        world.Frame(1.0f / 60.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadLargestShippedLevel)->Unit(benchmark::kMillisecond);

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

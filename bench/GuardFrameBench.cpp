// The frame of a level in play, twice over: the simulation alone (guards with their scans,
// animators and drawn cones, a stand-in hero walking among them) and the real game's frame
// (the whole start scene, the HUD on screen, the hero steered through the touch stick), on the
// same level, side by side, so that the two cannot drift apart. Headless, no bot.
// Goals: the game's frame with 40 guards under 0.5 ms and within 1.3x of the simulation's;
// with 160 guards under 2 ms, growing no faster than the number of guards.

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "AllocationsPerIteration.h"
#include "CollectedIterations.h"
#include "GuardLevel.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/GameController.h"
#include "game/flow/GameLayers.h"
#include "game/flow/GameState.h"
#include "game/flow/LevelSceneBuilder.h"
#include "game/frame/GameHost.h"
#include "game/gameplay/enemies/CharacterDeath.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/enemies/EnemyFactory.h"
#include "game/gameplay/enemies/EyeDetectableObject.h"
#include "game/gameplay/enemies/EyeDetector.h"

namespace {

using namespace duskveil;
using bench::kGuardLevelFrame;

// ---- the simulation alone -------------------------------------------------------------------

struct SimulationLevel {
    engine::World world;
    engine::GameObject* hero = nullptr;
    int frame = 0;

    explicit SimulationLevel(int guards) {
        world.AddService<engine::PhysicsWorld>();
        world.AddService<engine::TweenManager>();
        world.AddService<engine::AnimationSystem>();
        world.AddService<engine::NavigationSystem>();
        EnemyFactory::RegisterEnemyTemplate(world, DUSKVEIL_CONTENT_DIR);
        const LevelMap map = bench::GuardLevel(guards);
        LevelSceneBuilder::Build(world, map);
        BuildHero();
        world.Frame(kGuardLevelFrame);
        for (EnemyController* guard : world.FindObjectsOfType<EnemyController>()) {
            guard->Init();
            guard->StartAI();
        }
        for (int i = 0; i < 120; ++i) {
            Step();  // past the first scans
        }
    }

    // A stand-in with what the guards and the frame see of the hero: body, marker, its death and
    // its attack-zone cone (the melee zone).
    void BuildHero() {
        hero = &world.CreateObject("Hero");
        hero->SetLayer(GameLayers::Hero);
        hero->AddComponent<engine::SphereCollider>().SetRadius(0.3f);
        hero->AddComponent<EyeDetectableObject>(DetectableObjectType::MAIN_HERO);
        hero->AddComponent<CharacterDeath>().IsAlive = true;
        engine::GameObject& zone = world.CreateObject("AttackZone", hero);
        auto& cone = zone.AddComponent<EyeDetector>();
        cone.viewAngle = 220.0f;
        cone.viewRadius = 1.1f;
        cone.meshResolution = 0.25f;
        cone.targetMask = engine::LayerBit(GameLayers::Enemy);
        cone.obstacleMask = GameLayers::SightBlockersMask;
    }

    void Step() {
        const glm::vec3 at = bench::HeroWalk(frame);
        const glm::vec3 ahead = bench::HeroWalk(frame + 1) - at;
        hero->transform().SetPosition(at);
        hero->transform().SetEulerAngles({0.0f, glm::degrees(std::atan2(ahead.x, ahead.z)), 0.0f});
        world.Frame(kGuardLevelFrame);
        ++frame;
    }
};

void RunSimulation(benchmark::State& state, int guards) {
    SimulationLevel level(guards);
    bench::AllocationsPerIteration allocations(state);
    bench::CollectedIterations collected(state);
    for (auto _ : state) {
        level.Step();
    }
    state.SetLabel("one simulated frame, " + std::to_string(guards) + " guards");
}

void BM_FortyGuardsFrame(benchmark::State& state) {
    RunSimulation(state, 40);
}
BENCHMARK(BM_FortyGuardsFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SimulationFrame160Guards(benchmark::State& state) {
    RunSimulation(state, 160);
}
BENCHMARK(BM_SimulationFrame160Guards)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// ---- the real game ----------------------------------------------------------------------------

// The game as the program starts it headless, on a fresh store, with the guard level as its
// second level; the benchmark touches the screen to start it and then holds the stick, turning
// it steadily so the hero walks a circle in the open middle.
class GameLevel {
  public:
    static constexpr int kStickTouch = 7;
    static constexpr float kStickReachPixels = 70.0f;
    static constexpr float kTurnPerSecond = 2.8f / 3.0f;  // the hero's speed over the walk's radius

    explicit GameLevel(int guards) : _data(MakeDataFolder()) {
        GameHostOptions options;
        options.contentDir = DUSKVEIL_CONTENT_DIR;
        options.dataDir = _data;
        options.deviceLanguage = "en";
        options.startLevel = 2;
        options.headless = true;
        std::string error;
        _host = GameHost::Create(options, &error);
        if (!_host) {
            _error = error;
            return;
        }
        engine::World& world = _host->world();
        // The second level of the list is played from the guard level instead of its map.
        world.RegisterSceneBuilder("Warehouse02", [&world, map = bench::GuardLevel(guards)](engine::Scene&) {
            LevelSceneBuilder::Build(world, map);
        });
        Start();
    }
    ~GameLevel() {
        _host.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_data, ignored);
    }

    const std::string& error() const { return _error; }
    bool InPlay() { return Controller() != nullptr && Controller()->State() == GameState::Gameplay; }

    void Step() {
        Steer();
        _host->Frame(kGuardLevelFrame);
        ++_frame;
    }

  private:
    static std::filesystem::path MakeDataFolder() {
        std::random_device random;
        auto folder = std::filesystem::temp_directory_path() / ("duskveil-bench-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
        return folder;
    }

    engine::TouchInput& input() { return *_host->world().GetService<engine::TouchInput>(); }
    glm::vec2 Screen() {
        const auto* screen = _host->world().GetService<engine::Screen>();
        return {static_cast<float>(screen->width()), static_cast<float>(screen->height())};
    }
    GameController* Controller() { return _host->world().FindObjectOfType<GameController>(); }

    // Until the level stands ready under the level-start screen, then the first touch, then
    // until play has started with the HUD up.
    void Start() {
        engine::World& world = _host->world();
        for (int i = 0; i < 600 && world.Find("Level") == nullptr; ++i) {
            _host->Frame(kGuardLevelFrame);
        }
        for (int i = 0; i < 60; ++i) {
            _host->Frame(kGuardLevelFrame);
        }
        const glm::vec2 tap = Screen() * glm::vec2(0.5f, 0.7f);
        input().PointerDown(1, tap);
        input().PointerUp(1, tap);
        for (int i = 0; i < 120; ++i) {
            Step();
        }
        if (world.Find("Level") == nullptr) {
            _error = "the guard level did not load";
        } else if (Controller() == nullptr || Controller()->State() != GameState::Gameplay) {
            _error = "the level is not in play";
        }
    }

    // Holds the stick down and turns it at a steady rate: the hero walks a circle.
    void Steer() {
        const glm::vec2 base = Screen() * glm::vec2(0.5f, 0.75f);
        if (!_stickDown) {
            input().PointerDown(kStickTouch, base);
            _stickDown = true;
            return;
        }
        const float angle = static_cast<float>(_frame) * kGuardLevelFrame * kTurnPerSecond;
        // Screen pixels grow downwards; the camera looks up the map (+z).
        input().PointerMove(kStickTouch,
                            base + glm::vec2(std::cos(angle), -std::sin(angle)) * kStickReachPixels);
    }

    std::filesystem::path _data;
    std::unique_ptr<GameHost> _host;
    std::string _error;
    int _frame = 0;
    bool _stickDown = false;
};

void RunGame(benchmark::State& state, int guards) {
    GameLevel level(guards);
    if (!level.error().empty()) {
        state.SkipWithError(level.error().c_str());
        return;
    }
    bench::AllocationsPerIteration allocations(state);
    bench::CollectedIterations collected(state);
    for (auto _ : state) {
        level.Step();
    }
    if (!level.InPlay()) {
        state.SkipWithError("the level left play (was the hero seen?)");
    }
    state.SetLabel("one game frame with the HUD, " + std::to_string(guards) + " guards");
}

void BM_GameFrame40Guards(benchmark::State& state) {
    RunGame(state, 40);
}
BENCHMARK(BM_GameFrame40Guards)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_GameFrame160Guards(benchmark::State& state) {
    RunGame(state, 160);
}
BENCHMARK(BM_GameFrame160Guards)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

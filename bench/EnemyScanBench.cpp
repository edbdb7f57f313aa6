// The simulated frame of a level in play: 40 guards with their scans, their animators and their
// drawn cones in a level of walls, and the hero walking through it with its own attack-zone cone.
// Goal: under 1.5 ms per frame on one core.

#include <cmath>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/GameLayers.h"
#include "game/flow/LevelObjectIndex.h"
#include "game/flow/level_format/ActionSpec.h"
#include "game/flow/level_format/EnemySpec.h"
#include "game/gameplay/enemies/CharacterDeath.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/enemies/EnemyFactory.h"
#include "game/gameplay/enemies/EyeDetectableObject.h"
#include "game/gameplay/enemies/EyeDetector.h"

namespace {

using namespace duskveil;

// Three walls per guard, scattered over a square of 40 by 40 units: positions run from -kHalfSize
// to kHalfSize on x and z.
constexpr int kGuards = 40;
constexpr int kWalls = 120;
constexpr float kHalfSize = 20.0f;
constexpr float kFrame = 1.0f / 60.0f;

// Builds the whole scene in its constructor, so that a caller only has to call Step with rising
// frame numbers. The guards' shared action lives in the member chain, not in a local, so the
// pointer handed to each guard's set-up still points at a live object once the constructor has
// returned; don't grow or reassign chain after that.
struct Level {
    engine::World world;
    engine::GameObject* hero = nullptr;
    std::vector<ActionSpec> chain;

    Level() {
        world.AddService<engine::PhysicsWorld>();
        world.AddService<engine::TweenManager>();
        world.AddService<engine::AnimationSystem>();
        EnemyFactory::RegisterEnemyTemplate(world, DUSKVEIL_CONTENT_DIR);
        // The fixed seed gives the same level on every run of a build. All draws share this one
        // generator, so an added, dropped or reordered draw moves everything placed after it.
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> place(-kHalfSize, kHalfSize);
        std::uniform_real_distribution<float> length(0.5f, 5.0f);
        std::uniform_real_distribution<float> yaw(0.0f, 360.0f);
        for (int i = 0; i < kWalls; ++i) {
            engine::GameObject& wall = world.CreateObject("Wall");
            wall.SetLayer(GameLayers::Walls);
            // The braces matter: they fix the order of the two draws as x, then z, which plain
            // function arguments would not.
            wall.transform().SetPosition({place(rng), 0.0f, place(rng)});
            wall.transform().SetEulerAngles({0.0f, yaw(rng), 0.0f});
            wall.AddComponent<engine::BoxCollider>().SetSize({length(rng), 2.5f, 0.3f});
        }
        BuildHero();
        ActionSpec stand;
        stand.name = "Stand";
        stand.type = ActionType::STAND;
        stand.duration = 3.0f;
        chain = {stand};
        std::vector<EnemyController*> guards;
        for (int i = 0; i < kGuards; ++i) {
            EnemySpec spec;
            spec.name = "Guard";
            spec.position = {place(rng), 0.0f, place(rng)};
            spec.yaw = yaw(rng);
            // Guards 0, 2, 4 and so on carry a weapon, 20 of the 40.
            spec.usesWeapon = i % 2 == 0;
            spec.timeoutAfterView = 2.0f;
            spec.cone = {4.0f, 90.0f, 0.5f, glm::vec4(1.0f, 1.0f, 1.0f, 0.35f), true};
            spec.secondCone = ConeSpec{1.2f, 360.0f, 0.2f, glm::vec4(1.0f), false};
            engine::GameObject* guard = world.Instantiate(EnemyFactory::kEnemyTemplate, nullptr);
            ApplyEnemySpec(*guard, spec, {&chain.front()}, LevelObjectIndex{});
            guards.push_back(guard->GetComponent<EnemyController>());
        }
        // One frame runs with the walls, hero and guards all in place before the first guard is
        // initialised and its AI started.
        world.Frame(kFrame);
        for (EnemyController* guard : guards) {
            guard->Init();
            guard->StartAI();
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
        // A target mask takes a bit, so the layer index goes through LayerBit; SightBlockersMask
        // is a mask already.
        cone.targetMask = engine::LayerBit(GameLayers::Enemy);
        cone.obstacleMask = GameLayers::SightBlockersMask;
    }

    // The hero walks a circle through the level.
    void Step(int frame) {
        // The angle grows by 0.0025 radians a frame, so the hero moves at 12 * 0.15 = 1.8 units a
        // second and needs about 42 s for a lap.
        const float t = static_cast<float>(frame) * kFrame * 0.15f;
        hero->transform().SetPosition({12.0f * std::cos(t), 0.0f, 12.0f * std::sin(t)});
        // Yaw 0 looks along +z, so minus the angle faces the hero along its path: at frame 0 it
        // stands at (12, 0, 0) and heads for +z.
        hero->transform().SetEulerAngles({0.0f, -glm::degrees(t), 0.0f});
        world.Frame(kFrame);
    }
};

void BM_FortyGuardsFrame(benchmark::State& state) {
    Level level;
    int frame = 0;
    for (int i = 0; i < 120; ++i) {
        level.Step(frame++);  // past the first scans
    }
    // The count goes on from the warm-up, so the first timed frame is 120 and the hero walks on
    // without a jump.
    for (auto _ : state) {
        level.Step(frame++);
    }
    state.SetLabel("one simulated frame at 60 fps, 40 guards");
}
// At the goal of 1.5 ms a frame, two seconds cover some 1,300 frames, a little over half a lap, so
// the average takes in many different surroundings of the hero.
BENCHMARK(BM_FortyGuardsFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

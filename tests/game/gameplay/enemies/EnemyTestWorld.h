#pragma once

// A headless world with physics and tweens, and the few things the enemies look at: markers of
// the hero and of dead bodies, walls, and enemies built from level records as the loader builds
// them.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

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

namespace duskveil::testing {

class EnemyTestWorld : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    EnemyTestWorld() {
        world.AddService<engine::PhysicsWorld>();
        world.AddService<engine::TweenManager>();
    }

    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-5f; t += kFrame) {
            world.Frame(kFrame);
        }
    }

    // Something cones recognise, on the hero's layer (or the bodies' layer for a body).
    EyeDetectableObject& Marker(DetectableObjectType type, glm::vec3 position) {
        engine::GameObject& go =
            world.CreateObject(type == DetectableObjectType::MAIN_HERO ? "Hero" : "Body");
        go.SetLayer(type == DetectableObjectType::MAIN_HERO ? GameLayers::Hero : GameLayers::DeadBodies);
        go.transform().SetPosition(position);
        go.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
        if (type == DetectableObjectType::MAIN_HERO) {
            go.AddComponent<CharacterDeath>().IsAlive = true;
        }
        return go.AddComponent<EyeDetectableObject>(type);
    }

    engine::GameObject& Wall(glm::vec3 center, glm::vec3 size) {
        engine::GameObject& go = world.CreateObject("Wall");
        go.SetLayer(GameLayers::Walls);
        go.transform().SetPosition(center);
        go.AddComponent<engine::BoxCollider>().SetSize(size);
        return go;
    }

    // A cone at the origin looking along +z, at the height it aims at, so aims are level.
    EyeDetector& Cone(float angle, float radius) {
        engine::GameObject& go = world.CreateObject("Cone");
        go.transform().SetPosition({0.0f, 0.3f, 0.0f});
        auto& cone = go.AddComponent<EyeDetector>();
        cone.viewAngle = angle;
        cone.viewRadius = radius;
        cone.meshResolution = 1.0f;
        cone.targetMask = engine::LayerBit(GameLayers::Hero) | engine::LayerBit(GameLayers::DeadBodies);
        cone.obstacleMask = GameLayers::SightBlockersMask;
        return cone;
    }

    static EnemySpec GuardSpec(bool armed) {
        EnemySpec spec;
        spec.name = "Guard";
        spec.usesWeapon = armed;
        spec.currentWeaponType = EnemyWeapons::Gun;
        spec.timeoutAfterView = 1.0f;
        spec.cone = {4.0f, 90.0f, 0.5f, glm::vec4(1.0f, 1.0f, 1.0f, 0.4f), true};
        return spec;
    }

    static ActionSpec Stand(float duration, std::optional<float> facing = std::nullopt) {
        ActionSpec stand;
        stand.name = "Stand";
        stand.type = ActionType::STAND;
        stand.duration = duration;
        stand.facing = facing;
        return stand;
    }

    // A guard at the origin facing +z that stands forever, started.
    EnemyController& Guard(const EnemySpec& spec) { return Guard(spec, {Stand(1000.0f)}); }

    // The same, walking the chain given.
    EnemyController& Guard(const EnemySpec& spec, std::vector<ActionSpec> actions) {
        engine::GameObject& go = world.CreateObject(spec.name);
        chain = std::move(actions);
        std::vector<const ActionSpec*> links;
        for (const ActionSpec& action : chain) {
            links.push_back(&action);
        }
        ApplyEnemySpec(go, spec, links, LevelObjectIndex{});
        auto& enemy = *go.GetComponent<EnemyController>();
        world.Frame(kFrame);
        enemy.Init();
        enemy.StartAI();
        return enemy;
    }

    engine::World world;
    std::vector<ActionSpec> chain;
};

}  // namespace duskveil::testing

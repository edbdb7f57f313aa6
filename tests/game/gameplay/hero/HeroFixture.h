/*
 * Common ground for the hero tests: the constructor sets up the services, the save data in memory
 * and the templates, and the helpers add a hero and enemies and move time on. BuildHeroWith leaves
 * a hero whose level has started, so whatever the start should find in the data must be written
 * before it.
 */
#pragma once

// A headless world with the hero built as the game builds it, the real animator controller from
// content/anim, and enemies made of the parts the hero looks at.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/Preferences.h"
#include "engine/tween/TweenManager.h"
#include "game/data/DataLoadSave.h"
#include "game/data/GameData.h"
#include "game/flow/GameLayers.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/enemies/EyeDetectableObject.h"
#include "game/gameplay/enemies/Health.h"
#include "game/gameplay/hero/HeroBuilder.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/hero/HeroTemplates.h"

namespace duskveil::testing {

class HeroFixture : public ::testing::Test {
  protected:
    HeroFixture() {
        world.AddService<engine::PhysicsWorld>();
        world.AddService<engine::TweenManager>();
        world.AddService<engine::AnimationSystem>();
        prefs = engine::Preferences::OpenInMemory();
        store = std::make_unique<DataLoadSave>(*prefs);
        data = std::make_unique<GameData>(*store);
        RegisterHeroTemplates(world);
    }

    // The roulette's ranged weapon for the level, or none for the player's melee weapon.
    void BuildHeroWith(std::optional<HeroWeaponName> ranged) {
        // Without a ranged weapon the stored bonus is left as it is, so a test that builds twice
        // keeps the earlier one.
        if (ranged) {
            data->UserGameProgressData.RouletteBonusData.WeaponBonus = RouletteWeaponBonus{*ranged, 1};
        }
        engine::GameObject& root = world.CreateObject("Hero");
        HeroBuildOptions options;
        options.contentDir = DUSKVEIL_CONTENT_DIR;
        BuildHero(root, options);
        hero = root.GetComponent<HeroController>();
        hero->Init(nullptr);
        hero->StartLevel();
    }

    // Plain pointers to parts the world owns, valid only while the enemy exists.
    struct Enemy {
        EnemyController* controller;
        Health* health;
        EyeDetectableObject* marker;
    };

    Enemy AddEnemy(glm::vec3 at, int maxHealth) {
        engine::GameObject& go = world.CreateObject("Enemy");
        go.SetLayer(GameLayers::Enemy);
        go.transform().SetPosition(at);
        go.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
        auto& health = go.AddComponent<Health>(maxHealth);
        auto& marker = go.AddComponent<EyeDetectableObject>(DetectableObjectType::ENEMY);
        auto& enemy = go.AddComponent<EnemyController>();
        return {&enemy, &health, &marker};
    }

    void Run(float seconds, float fps) {
        // Rounds to the nearest frame: 0.4 s at 60 fps gives 24.5, cut to 24. The added half keeps
        // a product just below a whole number from losing a frame.
        const int frames = static_cast<int>(seconds * fps + 0.5f);
        for (int i = 0; i < frames; ++i) {
            world.Frame(1.0f / fps);
        }
    }

    // Order matters: store is built on prefs and data on store, and they are destroyed in reverse.
    // The world is declared first and so goes last.
    engine::World world;
    std::unique_ptr<engine::Preferences> prefs;
    std::unique_ptr<DataLoadSave> store;
    std::unique_ptr<GameData> data;
    // Owned by the world; null until BuildHeroWith, which replaces it on each call.
    HeroController* hero = nullptr;
};

}  // namespace duskveil::testing

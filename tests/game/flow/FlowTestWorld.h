/*
 * Lets tests step the game flow without level files, a real hero or real enemies. Every scene name
 * is registered with a builder, so loading a scene by name assembles it in code. The hero and
 * enemy doubles count the calls they get and raise their events only when a test asks. A test
 * adjusts the stored progress or the enemy distances, calls StartGame, then acts through the
 * controller and advances time with Frames.
 */
#pragma once

// A small start scene for the flow tests: settings and player data on an in-memory store, a
// level manager, a game controller, a recording hero, and a level list of generated levels
// (biomes of 10 and 5 levels) whose scenes hold a level root and a given number of enemies.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/data/DataLoadSave.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/data/PlayerDataContent.h"
#include "game/flow/BaseLevel.h"
#include "game/flow/GameController.h"
#include "game/flow/IGameEnemy.h"
#include "game/flow/IGameHero.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelsPreset.h"
#include "game/flow/SceneLoader.h"

namespace duskveil::testing {

// Records what the flow asks of the hero. Apart from the counters, only the position, the skin and
// the teleport flag have an effect; tests cause the hero's death by raising dead.
class TestHero : public engine::Component, public IGameHero {
  public:
    int inits = 0, startLevels = 0, levelFailed = 0, levelEnded = 0, resets = 0;
    bool teleport = false;
    std::string skin;
    engine::Event<> dead;

    void Init(GameController&) override { ++inits; }
    void StartLevel() override { ++startLevels; }
    void LevelFailed() override { ++levelFailed; }
    void LevelEnded() override { ++levelEnded; }
    void SetStateInShop() override {}
    void SetStateInMenu() override {}
    void SetStartLevelPosition(const glm::vec3& position, const glm::quat& rotation) override {
        transform().SetPositionAndRotation(position, rotation);
    }
    void SetTransparent(bool) override {}
    void ResetPrevLevelEffects() override { ++resets; }
    void SetTeleportCamera(bool value) override { teleport = value; }
    void SetSkin(const std::string& skin) override { this->skin = skin; }
    // There is no weapon, so code run against this hero has to cope with a null one.
    EquipmentCooldownComponent* HeroWeapon() override { return nullptr; }
    engine::SubscriptionId SubscribeHeroDead(std::function<void()> onDead) override {
        return dead.Subscribe(std::move(onDead));
    }
    void UnsubscribeHeroDead(engine::SubscriptionId id) override { dead.Unsubscribe(id); }
    // The callback is dropped and 0 returned as its id, so a subscriber is never told of a kill by
    // this hero.
    engine::SubscriptionId SubscribeMakeKill(std::function<void()>) override { return 0; }
    void UnsubscribeMakeKill(engine::SubscriptionId) override {}

  protected:
    bool WantsUpdates() const override { return false; }
};

// An enemy with no behaviour of its own: it dies or notices the hero only when a test calls Die or
// Notice.
class TestEnemy : public engine::Component, public IGameEnemy {
  public:
    int inits = 0, startAI = 0;
    bool killed = false;
    engine::Event<IGameEnemy*> noticed;

    void Init() override { ++inits; }
    void StartAI() override { ++startAI; }
    // Stays false even after Die, which removes nothing from the scene. A killed enemy is
    // therefore still returned by LevelEnemies until its level goes away.
    bool IsDestroyed() const override { return false; }
    bool IsKilled() const override { return killed; }
    engine::SubscriptionId SubscribeNoticedMainHero(std::function<void(IGameEnemy*)> on) override {
        return noticed.Subscribe(std::move(on));
    }
    void UnsubscribeNoticedMainHero(engine::SubscriptionId id) override { noticed.Unsubscribe(id); }

    void Die() {
        // Set before the event is raised, so a listener that asks IsKilled about this enemy
        // already gets true.
        killed = true;
        OnDiedGlobal.Raise(this);
    }
    void Notice() { noticed.Raise(this); }

  protected:
    bool WantsUpdates() const override { return false; }
};

// Must stay at one address: the scene builders capture this, and the settings keep a pointer to
// preset. The order of the members matters too, as they are destroyed in reverse: data goes before
// world, and world before preset and the store.
class FlowTestWorld {
    // First, so that the store outlives every component of the world.
    std::unique_ptr<engine::Preferences> _prefs;
    DataLoadSave _store;
    PlayerDataContent _content;

  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Enemies per generated level, with their positions along +x from the spawn at the origin.
    std::vector<float> enemyDistances{3.0f, 5.0f};

    // The start scene is loaded last because BuildStart uses the content and the preset prepared
    // above it. Once the constructor returns, the pointers and Progress() can be used, so a test
    // can choose its level before StartGame.
    FlowTestWorld() : _prefs(engine::Preferences::OpenInMemory()), _store(*_prefs) {
        auto content = PlayerDataContent::Load(DUSKVEIL_CONTENT_DIR);
        _content = std::move(*content.value);
        preset.bioms = {Biome("A", 10), Biome("B", 5)};
        for (const Biom& biom : preset.bioms) {
            for (const std::string& name : biom.levelSceneNames) {
                // All generated levels share one builder. It reads enemyDistances when a level
                // loads, so a change to the list applies from the next load on.
                world.RegisterSceneBuilder(name, [this](engine::Scene&) { BuildLevel(); });
            }
        }
        world.RegisterSceneBuilder("Start", [this](engine::Scene&) { BuildStart(); });
        world.LoadSceneNow("Start");
    }

    // Runs before any member is destroyed, so scheduled work is dropped while the objects it may
    // refer to still exist.
    ~FlowTestWorld() { world.scheduler().CancelAll(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Frame(kFrame);
        }
    }

    // Starts the game and runs until the first level is set up.
    void StartGame() {
        Frames(1);
        controller->StartGame();
        Frames(2);
    }

    // Searched for anew on each call, since a reload replaces the level. A pointer kept from an
    // earlier call does not follow it.
    BaseLevel* Level() const { return world.FindObjectOfType<BaseLevel>(); }
    std::vector<TestEnemy*> LevelEnemies() const { return world.FindObjectsOfType<TestEnemy>(); }
    UserGameProgressData& Progress() { return data->UserGameProgressData; }
    BattleSessionData& Session() { return data->BattleSessionData; }
    DataLoadSave& Store() { return _store; }

    LevelsPreset preset;
    engine::World world;
    GameSettings* settings = nullptr;
    std::unique_ptr<GameData> data;
    LevelManager* manager = nullptr;
    GameController* controller = nullptr;
    TestHero* hero = nullptr;

  private:
    // Numbers run from 1 and both lists are filled in step: Biome("A", 10) gives "A1.tmj" with
    // "A1" up to "A10.tmj" with "A10", each pair at the same index.
    static Biom Biome(const std::string& name, int levels) {
        Biom biom;
        biom.biomName = name;
        for (int i = 1; i <= levels; ++i) {
            biom.levelsScenes.push_back(name + std::to_string(i) + ".tmj");
            biom.levelSceneNames.push_back(name + std::to_string(i));
        }
        return biom;
    }

    // Creates the objects that live through all levels and fills the public pointers. The
    // controller comes last, when the settings, data, manager and hero already exist.
    void BuildStart() {
        settings = &world.CreateObject("GameSettings").AddComponent<GameSettings>(_store, _content);
        settings->StartLevelNum = 0;
        settings->LevelsPreset = &preset;
        data = std::make_unique<GameData>(_store);
        engine::GameObject& levels = world.CreateObject("LevelManager");
        levels.AddComponent<SceneLoader>();
        manager = &levels.AddComponent<LevelManager>();
        hero = &world.CreateObject("Hero").AddComponent<TestHero>();
        controller = &world.CreateObject("GameController").AddComponent<GameController>();
    }

    void BuildLevel() {
        world.Build("Level", nullptr, [this](engine::GameObject& root) {
            auto& level = root.AddComponent<BaseLevel>();
            level.SetHeroSpawnTransform(&world.CreateObject("HeroSpawn", &root));
            // Enemies are created in list order, so with {3, 5} the one at x = 3 comes first. A
            // negative distance puts an enemy on the other side of the spawn.
            for (float distance : enemyDistances) {
                engine::GameObject& enemy = world.CreateObject("Enemy", &root);
                enemy.transform().SetPosition({distance, 0.0f, 0.0f});
                enemy.AddComponent<TestEnemy>();
            }
        });
    }
};

}  // namespace duskveil::testing

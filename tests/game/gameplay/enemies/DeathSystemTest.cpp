/*
 * Takes characters through death by lowering their Health and stepping a DeathSystem, then checks
 * the bodies handed out, the global death event and the alive flag. The fixture registers simple
 * bodies under the resource paths the settings name, so no content files are needed. Each Frame
 * advances the world first and the entity engine second, and a hit shows its result only after the
 * next Frame.
 */
#include <memory>

#include "engine/ecs/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/enemies/DeathSystem.h"
#include "game/gameplay/enemies/EnemyDeadBodyPiece.h"
#include "game/gameplay/enemies/EnemyTestWorld.h"
#include "game/gameplay/enemies/Health.h"
#include "game/gameplay/enemies/PrerenderedGO.h"

namespace duskveil::testing {
namespace {

class DeathSystemTest : public EnemyTestWorld {
  protected:
    DeathSystemTest() {
        for (const auto& [model, path] : DeadBodySettings::Default().PathByModelId) {
            world.resources().Register(path, [](engine::GameObject& root) {
                // A body that falls: a physics body with a solid part.
                root.AddComponent<engine::Rigidbody>();
                root.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(0.5f));
            });
        }
        world.resources().Register(DeadBodySettings::Default().HeroDeadBody, [](engine::GameObject&) {});
        cache = &world.CreateObject("Cache").AddComponent<PrerenderedGO>();
        // With these counts the four SMALL deaths in the first test run one past what was cached.
        cache->Init(3, 3, 3);
        ecs.Add<DeathSystem>(1);
        died = EnemyController::OnDiedGlobal.Subscribe([this](IGameEnemy*) { ++deaths; });
    }
    // The event is global and outlives the fixture, while the subscriber holds this. Left
    // subscribed, it would be called on a destroyed fixture when an enemy dies in a later test.
    ~DeathSystemTest() override { EnemyController::OnDiedGlobal.Unsubscribe(died); }

    void Frame() {
        world.Frame(kFrame);
        ecs.Execute(kFrame);
    }

    PrerenderedGO* cache = nullptr;
    engine::ecs::Engine ecs;
    engine::SubscriptionId died = 0;
    int deaths = 0;
};

TEST_F(DeathSystemTest, EveryDeathOfOneBuildEndsWithABodyAndTheKillEvenPastTheCache) {
    std::vector<EnemyController*> guards;
    for (int i = 0; i < 4; ++i) {
        EnemySpec spec = GuardSpec(false);
        spec.modelId = EnemyModelID::SMALL;
        spec.position = {static_cast<float>(i) * 3.0f, 0.0f, 10.0f};
        guards.push_back(&Guard(spec));
        ecs.AddEntity(guards.back()->gameObject());
    }
    Frame();
    for (EnemyController* guard : guards) {
        // One hit of 25 is enough to kill a guard with the spec's default health.
        guard->gameObject().GetComponent<Health>()->GetDamage(25);
    }
    Frame();
    EXPECT_EQ(deaths, 4);
    // Held by reference, so the loop after ResetRenderedObjects reads the cache's current flags.
    const auto& bodies = cache->CachedEnemyDeadBodies(EnemyModelID::SMALL);
    ASSERT_EQ(bodies.size(), 4u) << "a fourth body was made on demand";
    for (const auto& body : bodies) {
        EXPECT_TRUE(body.IsUsed);
    }
    Frame();
    EXPECT_EQ(deaths, 4) << "each dies once";

    cache->ResetRenderedObjects();
    for (const auto& body : bodies) {
        EXPECT_FALSE(body.IsUsed);
    }
}

TEST_F(DeathSystemTest, HealthBackAboveZeroRevivesWithoutADeath) {
    engine::GameObject& someone = world.CreateObject("Someone");
    auto& health = someone.AddComponent<Health>(1);
    auto& death = someone.AddComponent<CharacterDeath>();
    // Starts in a contradictory state, marked dead with 1 health left, which the next Frame has to
    // resolve in favour of the health.
    death.IsAlive = false;
    ecs.AddEntity(someone);
    Frame();
    EXPECT_TRUE(death.IsAlive);
    health.GetDamage(999);
    Frame();
    EXPECT_FALSE(death.IsAlive);
    EXPECT_FALSE(ecs.HasEntity(someone)) << "the dead leave the engine";
    // The counter follows the enemies' event, and this object has no EnemyController, so its death
    // leaves the count at zero.
    EXPECT_EQ(deaths, 0);
}

}  // namespace
}  // namespace duskveil::testing

/*
 * Shoots a bullet entity at the hero and checks the damage, once in the open and once with a wall
 * in the way. A pump component calls the ECS engine from each world frame, so the fixture's Run
 * moves physics and the bullet system together. Each pass builds and destroys its own hero and
 * wall.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/ecs/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/hero/Bullet.h"
#include "game/gameplay/hero/BulletSystem.h"
#include "game/gameplay/hero/HeroFixture.h"
#include "game/gameplay/hero/HeroTemplates.h"

namespace duskveil::testing {
namespace {

// Runs the ECS frame pass from the world's frame, as the bootstrap does.
class EnginePump : public engine::Component {
  public:
    // The engine is only borrowed. As a member of the derived fixture it is destroyed before the
    // world that owns this pump, so the pump must not use it during teardown.
    explicit EnginePump(engine::ecs::Engine& engine) : _engine(engine) {}

  protected:
    void Update() override { _engine.Execute(world().time().deltaTime); }

  private:
    engine::ecs::Engine& _engine;
};

class BulletSystemTest : public HeroFixture {
  protected:
    BulletSystemTest() {
        RegisterHeroTemplates(world);
        engine.Add<BulletSystem>(3);
        world.CreateObject("Pump").AddComponent<EnginePump>(engine);
    }

    Bullet& Fire(glm::vec3 from, glm::vec3 aim) {
        engine::GameObject* go = world.Instantiate(kEnemyBulletPath);
        // The bullet gets its pose before the engine gets the entity, so no system meets it at
        // another place.
        go->transform().SetPositionAndRotation(from, Bullet::AimRotation(aim));
        engine.AddEntity(*go);
        return *go->GetComponent<Bullet>();
    }

    engine::ecs::Engine engine;
};

TEST_F(BulletSystemTest, ABulletHurtsTheHeroAndAWallStopsIt) {
    for (bool wall : {false, true}) {
        SCOPED_TRACE(wall);
        BuildHeroWith(std::nullopt);
        engine::GameObject* wallObject = nullptr;
        if (wall) {
            wallObject = &world.CreateObject("Wall");
            wallObject->SetLayer(GameLayers::Walls);
            // With its depth of 0.4 the wall covers z from -1.7 to -1.3, across the path from -3
            // to the hero.
            wallObject->transform().SetPosition({0.0f, 0.0f, -1.5f});
            wallObject->AddComponent<engine::BoxCollider>().SetSize({4.0f, 2.0f, 0.4f});
        }
        Health& health = *hero->gameObject().GetComponent<Health>();
        const int before = health.CurrentHealth();
        // Held through a Ref because the bullet dies during Run; a plain pointer would dangle.
        engine::Ref<Bullet> bullet(&Fire({0.0f, 0.5f, -3.0f}, {0.0f, 0.0f, 1.0f}));
        Run(1.0f, 60.0f);

        EXPECT_EQ(bullet.Get(), nullptr) << "the bullet is destroyed at its first contact";
        EXPECT_EQ(health.CurrentHealth(), wall ? before : before - 1);
        world.Destroy(hero->gameObject());
        if (wallObject != nullptr) {
            world.Destroy(*wallObject);
        }
        world.Frame(1.0f / 60.0f);
    }
}

}  // namespace
}  // namespace duskveil::testing

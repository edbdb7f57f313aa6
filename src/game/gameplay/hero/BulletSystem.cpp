#include "game/gameplay/hero/BulletSystem.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ecs/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "game/flow/GameLayers.h"
#include "game/gameplay/enemies/Health.h"

namespace duskveil {

namespace {

engine::GameObject* SpawnEffect(engine::World& world, const std::string& path, engine::GameObject* parent,
                                const engine::Transform& at) {
    if (path.empty() || !world.resources().Has(path)) {
        return nullptr;
    }
    engine::GameObject* effect = world.Instantiate(path, parent);
    if (effect != nullptr) {
        effect->transform().SetPositionAndRotation(at.position(), at.rotation());
    }
    return effect;
}

// What a bullet's flight can meet: every solid collider (contacts with triggers never stop it).
constexpr int kFlightMask =
    engine::kAllLayers & ~engine::LayerBit(GameLayers::Triggers) & ~engine::LayerBit(GameLayers::Bullets);

}  // namespace

void BulletSystem::Fly(Bullet& bullet, float deltaTime) {
    engine::Transform& t = bullet.transform();
    const glm::vec3 direction = t.up();
    const float travel = bullet.speed * deltaTime;
    // A long frame would carry the bullet through the hero or a wall before the next physics
    // step could report the contact, so a slow phone would be shot less than a fast one: what
    // lies on this frame's flight stops the bullet there, as its contact would have.
    const auto* physics = bullet.world().GetService<engine::PhysicsWorld>();
    const auto* sphere = bullet.gameObject().GetComponent<engine::SphereCollider>();
    engine::RaycastHit hit;
    if (physics != nullptr && travel > 0.0f &&
        physics->SphereCast(t.position(), sphere != nullptr ? sphere->radius() : 0.0f, direction, travel,
                            kFlightMask, &hit, engine::QueryTriggers::Ignore)) {
        t.SetPosition(t.position() + direction * hit.distance);
        bullet.Hit(hit.gameObject());
        return;
    }
    t.SetPosition(t.position() + direction * travel);
}

void BulletSystem::AddedToEngine(engine::ecs::Engine& engine) {
    _engine = &engine;
    _nodes = &engine.GetNodeList<BulletNode>();
}

void BulletSystem::RemovedFromEngine(engine::ecs::Engine& engine) {
    (void)engine;
    _nodes = nullptr;
    _engine = nullptr;
}

void BulletSystem::Execute() {
    if (_nodes == nullptr) {
        return;
    }
    // Backwards, so that removing an entity leaves the nodes still to visit in place.
    for (std::size_t i = _nodes->Count(); i-- > 0;) {
        BulletNode& node = (*_nodes)[i];
        Bullet* bullet = node.Get<Bullet>();
        engine::GameObject* entity = node.entity();
        if (bullet == nullptr || entity == nullptr) {
            if (entity != nullptr) {
                _engine->RemoveEntity(*entity);
            }
            continue;
        }
        engine::World& world = entity->world();
        if (!bullet->IsSpawned) {
            bullet->IsSpawned = true;
            if (engine::GameObject* muzzle =
                    SpawnEffect(world, bullet->muzzleParticle, nullptr, entity->transform())) {
                world.Destroy(*muzzle, kEffectLifetime);
            }
            SpawnEffect(world, bullet->projectileParticle, entity, entity->transform());
        }
        if (bullet->HasCollision) {
            if (Health* victim = bullet->VictimHealth.Get();
                victim != nullptr && bullet->CollidedWithPlayer) {
                victim->GetDamage(bullet->damage, {DamageCause::Kind::Bullet, bullet->shooter});
            }
            if (engine::GameObject* impact =
                    SpawnEffect(world, bullet->impactParticle, nullptr, entity->transform())) {
                world.Destroy(*impact, kEffectLifetime);
            }
            _engine->RemoveEntity(*entity);
            world.Destroy(*entity);
            continue;
        }
        Fly(*bullet, world.time().deltaTime);
    }
}

}  // namespace duskveil

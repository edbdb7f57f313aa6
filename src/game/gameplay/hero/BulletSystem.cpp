#include "game/gameplay/hero/BulletSystem.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ecs/Engine.h"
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

}  // namespace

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
        engine::Transform& t = entity->transform();
        t.SetPosition(t.position() + t.up() * (bullet->speed * world.time().deltaTime));
    }
}

}  // namespace duskveil

/*
 * Walks the melee nodes on each Execute and settles every touch that a MeleeAttack has recorded:
 * the victim takes the damage first, then an impact effect is spawned if one is set. The node list
 * is held from AddedToEngine to RemovedFromEngine, and outside that span Execute does nothing.
 */
#include "game/gameplay/hero/MeleeAttackSystem.h"

#include "engine/core/World.h"
#include "engine/ecs/Engine.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/enemies/Health.h"

namespace duskveil {

void MeleeAttackSystem::AddedToEngine(engine::ecs::Engine& engine) {
    _engine = &engine;
    _nodes = &engine.GetNodeList<MeleeAttackNode>();
}

void MeleeAttackSystem::RemovedFromEngine(engine::ecs::Engine& engine) {
    (void)engine;
    _nodes = nullptr;
    _engine = nullptr;
}

void MeleeAttackSystem::Execute() {
    if (_nodes == nullptr) {
        return;
    }
    // Counts down because the body may remove an entity: an entry that drops out at i shifts only
    // entries already visited. With a count of 3 the order is 2, 1, 0, and an empty list is
    // skipped.
    for (std::size_t i = _nodes->Count(); i-- > 0;) {
        MeleeAttackNode& node = (*_nodes)[i];
        MeleeAttack* attack = node.Get<MeleeAttack>();
        if (attack == nullptr) {
            if (engine::GameObject* entity = node.entity()) {
                _engine->RemoveEntity(*entity);
            }
            continue;
        }
        Health* victim = attack->VictimHealth.Get();
        if (!attack->HasCollision || victim == nullptr) {
            continue;
        }
        // Cleared before the damage so that one recorded touch strikes once, however many frames
        // the cooldown lasts.
        attack->HasCollision = false;
        // The weapon hangs in its guard's hand: he is the object with the enemy's controller above it.
        const EnemyController* owner = attack->gameObject().GetComponentInParent<EnemyController>();
        victim->GetDamage(attack->damage,
                          {DamageCause::Kind::Melee, owner != nullptr ? owner->gameObject().name() : ""});
        engine::GameObject* at = attack->impactParticlePosition.Get();
        engine::World& world = attack->world();
        if (at != nullptr && !attack->impactParticle.empty() &&
            world.resources().Has(attack->impactParticle)) {
            if (engine::GameObject* effect = world.Instantiate(attack->impactParticle)) {
                effect->transform().SetPosition(at->transform().position());
                world.Destroy(*effect, kEffectLifetime);
            }
        }
    }
}

}  // namespace duskveil

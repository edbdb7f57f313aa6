/*
 * Compares health with the alive flag on each pass and acts where they disagree. The node list is
 * borrowed from the engine on joining and dropped on leaving; without it a pass does nothing.
 */
#include "game/gameplay/enemies/DeathSystem.h"

#include "engine/ecs/Engine.h"

namespace duskveil {

void DeathSystem::AddedToEngine(engine::ecs::Engine& engine) {
    _engine = &engine;
    _nodes = &engine.GetNodeList<DeathNode>();
}

void DeathSystem::RemovedFromEngine(engine::ecs::Engine& engine) {
    (void)engine;
    _engine = nullptr;
    _nodes = nullptr;
}

void DeathSystem::Execute() {
    if (_nodes == nullptr) {
        return;
    }
    // Backwards, as the entities of the dead leave the engine.
    for (std::size_t i = _nodes->Count(); i-- > 0;) {
        // Handling one node may remove several: if the count falls from 5 to 2, index 3 no longer
        // exists.
        if (i >= _nodes->Count()) {
            continue;
        }
        DeathNode& node = (*_nodes)[i];
        auto [health, death] = node.All();
        if (health == nullptr || death == nullptr) {
            if (engine::GameObject* entity = node.entity()) {
                _engine->RemoveEntity(*entity);
            }
            continue;
        }
        const float progress = health->HealthProgress();
        if (progress <= 0.0f && death->IsAlive) {
            engine::GameObject* entity = node.entity();
            death->KillCharacter();
            // With the flag cleared, a later pass does not kill the same character twice.
            death->IsAlive = false;
            if (entity != nullptr) {
                _engine->RemoveEntity(*entity);
            }
        } else if (progress > 0.0f && !death->IsAlive) {
            death->IsAlive = true;
        }
    }
}

}  // namespace duskveil

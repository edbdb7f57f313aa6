/*
 * Keeps a pointer to the engine's live list of pointer nodes between AddedToEngine and
 * RemovedFromEngine; outside that span the list is null and Execute does nothing.
 */
#include "game/gameplay/level_objects/DirectionArrowSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/ecs/Engine.h"

namespace duskveil {

void DirectionArrowSystem::AddedToEngine(engine::ecs::Engine& engine) {
    _nodes = &engine.GetNodeList<PointerNode>();
}

void DirectionArrowSystem::RemovedFromEngine(engine::ecs::Engine& engine) {
    (void)engine;
    _nodes = nullptr;
}

void DirectionArrowSystem::Execute() {
    if (_nodes == nullptr) {
        return;
    }
    for (std::size_t i = _nodes->Count(); i-- > 0;) {
        PointerNode& node = (*_nodes)[i];
        Pointer* pointer = node.Get<Pointer>();
        engine::GameObject* entity = node.entity();
        if (pointer == nullptr || entity == nullptr) {
            continue;
        }
        // The search comes before the read below, so the arrow aims at this frame's result.
        pointer->RecalculateNearestEnemy();
        // With no nearest enemy the arrow keeps the rotation it had.
        if (engine::GameObject* nearest = pointer->NearestEnemyPosition()) {
            // The direction is measured from the node's entity, while the turn is applied to the
            // pointer's own transform.
            const glm::vec3 to = nearest->transform().position() - entity->transform().position();
            pointer->transform().SetRotation(
                engine::math::EulerDegrees(0.0f, engine::math::YawDegrees(to), 0.0f));
        }
    }
}

}  // namespace duskveil

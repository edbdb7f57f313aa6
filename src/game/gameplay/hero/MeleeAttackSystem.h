/*
 * Declares the system that borrows the melee node list from the engine and works through it on
 * each Execute.
 */
#pragma once

#include "engine/ecs/NodeList.h"
#include "engine/ecs/System.h"
#include "game/gameplay/hero/MeleeAttackNode.h"

namespace duskveil {

// Turns the melee volumes' recorded touches into damage.
class MeleeAttackSystem : public engine::ecs::System {
  public:
    // Seconds before a spawned impact effect is destroyed.
    static constexpr float kEffectLifetime = 2.0f;

    void AddedToEngine(engine::ecs::Engine& engine) override;
    void RemovedFromEngine(engine::ecs::Engine& engine) override;
    void Execute() override;

  private:
    // Both pointers are borrowed, and null outside the span between AddedToEngine and
    // RemovedFromEngine.
    engine::ecs::Engine* _engine = nullptr;
    engine::ecs::NodeList<MeleeAttackNode>* _nodes = nullptr;
};

}  // namespace duskveil

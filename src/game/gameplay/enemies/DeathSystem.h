#pragma once

#include "engine/ecs/NodeList.h"
#include "engine/ecs/System.h"
#include "game/gameplay/enemies/DeathNode.h"

namespace engine::ecs {
class Engine;
}

namespace duskveil {

// Every frame pass: a living character whose health ran out dies and leaves the engine; a dead
// one whose health is back (a level restart) lives again.
class DeathSystem : public engine::ecs::System {
  public:
    void AddedToEngine(engine::ecs::Engine& engine) override;
    void RemovedFromEngine(engine::ecs::Engine& engine) override;
    void Execute() override;

  private:
    engine::ecs::Engine* _engine = nullptr;
    engine::ecs::NodeList<DeathNode>* _nodes = nullptr;
};

}  // namespace duskveil

#pragma once

#include "engine/ecs/NodeList.h"
#include "engine/ecs/System.h"
#include "game/gameplay/level_objects/PointerNode.h"

namespace duskveil {

// Every frame turns each pointer towards its nearest enemy (a pure turn about the vertical).
class DirectionArrowSystem : public engine::ecs::System {
  public:
    void AddedToEngine(engine::ecs::Engine& engine) override;
    void RemovedFromEngine(engine::ecs::Engine& engine) override;
    void Execute() override;

  private:
    engine::ecs::NodeList<PointerNode>* _nodes = nullptr;
};

}  // namespace duskveil

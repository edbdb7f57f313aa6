#pragma once

#include "engine/ecs/Scenario.h"

namespace duskveil {

// The gameplay scenario: the per-frame systems of play (deaths, health bars,
// bullets, direction arrow, melee hits), added in that priority order when
// the scenario joins the engine.
class Gameplay : public engine::ecs::Scenario {
  public:
    Gameplay() : Scenario("Gameplay") {}

    void AddedToEngine(engine::ecs::Engine& engine) override;
    void RemovedFromEngine(engine::ecs::Engine& engine) override;
};

}  // namespace duskveil

#pragma once

#include "engine/ecs/NodeList.h"
#include "engine/ecs/System.h"
#include "game/gameplay/hero/BulletNode.h"

namespace duskveil {

class Bullet;

// Flies the enemies' bullets and applies the hits their contacts recorded. Only a hit on the
// hero hurts; anything else just stops the bullet.
class BulletSystem : public engine::ecs::System {
  public:
    static constexpr float kEffectLifetime = 2.0f;

    void AddedToEngine(engine::ecs::Engine& engine) override;
    void RemovedFromEngine(engine::ecs::Engine& engine) override;
    void Execute() override;

  private:
    // Moves the bullet by its speed along its up axis, stopping at the first solid thing on the way.
    static void Fly(Bullet& bullet, float deltaTime);

    engine::ecs::Engine* _engine = nullptr;
    engine::ecs::NodeList<BulletNode>* _nodes = nullptr;
};

}  // namespace duskveil

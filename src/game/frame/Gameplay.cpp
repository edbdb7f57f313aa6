#include "game/frame/Gameplay.h"

#include "game/gameplay/enemies/DeathSystem.h"
#include "game/gameplay/hero/BulletSystem.h"
#include "game/gameplay/hero/MeleeAttackSystem.h"

namespace duskveil {

// Each gameplay system joins this list, at its priority, when it exists:
// 1 DeathSystem, 2 HealthBarSystem, 3 BulletSystem, 4 DirectionArrowSystem,
// 5 MeleeAttackSystem. Removal goes in the same order.
void Gameplay::AddedToEngine(engine::ecs::Engine& engine) {
    Scenario::AddedToEngine(engine);
    Add<DeathSystem>(1);
    Add<BulletSystem>(3);
    Add<MeleeAttackSystem>(5);
}

void Gameplay::RemovedFromEngine(engine::ecs::Engine& engine) {
    Remove<DeathSystem>();
    Remove<BulletSystem>();
    Remove<MeleeAttackSystem>();
    Scenario::RemovedFromEngine(engine);
}

}  // namespace duskveil

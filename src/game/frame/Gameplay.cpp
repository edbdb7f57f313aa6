#include "game/frame/Gameplay.h"

#include "game/gameplay/enemies/DeathSystem.h"
#include "game/gameplay/enemies/HealthBarSystem.h"
#include "game/gameplay/hero/BulletSystem.h"
#include "game/gameplay/hero/MeleeAttackSystem.h"
#include "game/gameplay/level_objects/DirectionArrowSystem.h"

namespace duskveil {

// The five gameplay systems at their priorities: 1 DeathSystem, 2 HealthBarSystem,
// 3 BulletSystem, 4 DirectionArrowSystem, 5 MeleeAttackSystem. Removal goes in the same order.
void Gameplay::AddedToEngine(engine::ecs::Engine& engine) {
    Scenario::AddedToEngine(engine);
    Add<DeathSystem>(1);
    Add<HealthBarSystem>(2);
    Add<BulletSystem>(3);
    Add<DirectionArrowSystem>(4);
    Add<MeleeAttackSystem>(5);
}

void Gameplay::RemovedFromEngine(engine::ecs::Engine& engine) {
    Remove<DeathSystem>();
    Remove<HealthBarSystem>();
    Remove<BulletSystem>();
    Remove<DirectionArrowSystem>();
    Remove<MeleeAttackSystem>();
    Scenario::RemovedFromEngine(engine);
}

}  // namespace duskveil

// Stand-in until the enemy controller exists: the level loader already builds every enemy of a
// map, and this places it and marks it as an enemy, nothing more. The enemy code replaces this
// file with its own definition of ApplyEnemySpec (declared in ApplyEnemySpec.h), which gives
// the enemy its controller, looks, cones, health and chain.
#include "game/flow/ApplyEnemySpec.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "game/flow/GameLayers.h"
#include "game/flow/level_format/EnemySpec.h"

namespace duskveil {

void ApplyEnemySpec(engine::GameObject& enemy, const EnemySpec& spec,
                    const std::vector<const ActionSpec*>& chain) {
    (void)chain;
    enemy.SetTag("Enemy");
    enemy.SetLayer(GameLayers::Enemy);
    enemy.transform().SetPositionAndRotation(spec.position, engine::math::EulerDegrees(0.0f, spec.yaw, 0.0f));
}

}  // namespace duskveil

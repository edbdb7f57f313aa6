// Stand-in until the enemy code defines ApplyEnemySpec (gameplay/enemies/EnemyFactory): the
// level loader already builds every enemy of a map, and this only places it and marks it as an
// enemy. It is a weak definition, so the enemy code's own definition replaces it at link time
// without anyone editing this file; delete the file once that has landed.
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

#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace duskveil {

struct ActionSpec;
struct EnemySpec;
class LevelObjectIndex;

// Where the level loader hands an enemy of the map to the enemy code: `enemy` is a fresh
// instance of the enemy template ("Enemies/Enemy"), already under the level root, and `chain`
// is its action chain in play order (pointers into the level's LevelMap, alive while this
// runs). The enemy code sets the enemy up from them: placement, looks, weapon, cones, health,
// the chain's actions. `objects` holds the level's objects already built (every wall, obstacle
// and enemy among them), through which a task's face target is found.
void ApplyEnemySpec(engine::GameObject& enemy, const EnemySpec& spec,
                    const std::vector<const ActionSpec*>& chain, const LevelObjectIndex& objects);

}  // namespace duskveil

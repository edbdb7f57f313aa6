#pragma once

namespace duskveil {

// The animation events of an enemy's attack clips.
enum class EnemyAnimEventType : int {
    MELLE_ANIM_HIT = 0,
    MELLE_ANIM_END = 1,
    SHOOT_BULLET = 2,
    SHOOT_ANIM_END = 3,
};

}  // namespace duskveil

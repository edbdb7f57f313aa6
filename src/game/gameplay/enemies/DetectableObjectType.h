#pragma once

namespace duskveil {

// What a vision cone can recognise.
enum class DetectableObjectType : int {
    MAIN_HERO = 0,
    DEAD_ENEMY_BODY = 1,
    ENEMY = 2,
};

}  // namespace duskveil

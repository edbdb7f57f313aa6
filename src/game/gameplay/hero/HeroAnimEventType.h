#pragma once

namespace duskveil {

// What an attack clip reports through its animation events.
enum class HeroAnimEventType : int {
    KNIFE_KILL_FRAME = 0,
    KNIFE_ANIM_END = 1,
    SHOOT_BULLET = 2,
    SHOOT_ANIM_END = 3,
};

}  // namespace duskveil

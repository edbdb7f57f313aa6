#pragma once

namespace duskveil {

// What the hero is doing; the hero controller's state is optional (no value before Init).
enum class HeroState : int {
    IN_MENU = 0,
    IN_SHOP = 1,
    INPUT_MOVING = 2,
    PRE_LEVEL_INTRO_LIFT_ANIM = 3,  // reserved for a lift intro the flow never enters
    ATTACK_ANIM = 4,
    LEVEL_END_MENU = 5,
    LEVEL_FAILED_MENU = 6,
};

}  // namespace duskveil

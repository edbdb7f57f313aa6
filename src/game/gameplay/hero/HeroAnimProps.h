#pragma once

#include <string_view>

namespace duskveil {

// Animator parameter names shared by the hero's and the enemies' controllers (content/anim).
struct HeroAnimProps {
    static constexpr std::string_view IS_ATTACKING = "IsAttacking";
    static constexpr std::string_view IS_WALKING = "IsWalking";
    static constexpr std::string_view IS_STANDING_STRAIGHT = "IsStandingStraight";
    static constexpr std::string_view IS_FEAR = "IsFear";
    static constexpr std::string_view IS_QUEST = "IsQuest";
    static constexpr std::string_view ATTACK_ID = "AttackId";
};

// Values of the float parameter "AttackId": the hero plays 1 for every melee weapon and 3..5 for
// the three ranged ones; 0 and 2 are enemy clips.
enum class HeroAnimAttackId : int {
    MELEE = 0,
    MELEE_COMBO = 1,
    MELEE_VERTICAL = 2,
    AK_47 = 3,
    UZI = 4,
    PISTOL = 5,
};

}  // namespace duskveil

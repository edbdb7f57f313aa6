/*
 * Maps an animation event's name to its handler; an unknown name returns false, which tells the
 * caller that nothing here handled it.
 */
#include "game/gameplay/enemies/EnemyAnimController.h"

namespace duskveil {

bool EnemyAnimController::OnMessage(std::string_view name) {
    if (name == "OnMeleeAttackHit") {
        OnMeleeAttackHit();
    } else if (name == "OnMeleeAttackEnd") {
        OnMeleeAttackEnd();
    } else if (name == "OnShootBullet") {
        OnShootBullet();
    } else if (name == "OnShootAnimEnd") {
        OnShootAnimEnd();
    } else {
        return false;
    }
    return true;
}

}  // namespace duskveil

/*
 * Dispatches an animation event by its name to the matching handler, and returns false for an
 * unknown name without raising anything.
 */
#include "game/gameplay/hero/HeroAnimController.h"

namespace duskveil {

bool HeroAnimController::OnMessage(std::string_view name) {
    if (name == kKnifeKill) {
        OnKnifeKill();
    } else if (name == kKnifeAnimationEnd) {
        OnKnifeAnimationEnd();
    } else if (name == kShootBullet) {
        OnShootBullet();
    } else if (name == kShootAnimEnd) {
        OnShootAnimEnd();
    } else {
        return false;
    }
    return true;
}

}  // namespace duskveil

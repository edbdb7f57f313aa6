/*
 * Follows the hero's announcements of the closest enemy while enabled, and shows the icon when the
 * announced enemy is the one above this object. The _shown flag limits the work to changes, since
 * announcements repeat.
 */
#include "game/gameplay/level_objects/AimIconController.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/hero/HeroController.h"

namespace duskveil {

void AimIconController::Awake() {
    _enemyController = gameObject().GetComponentInParent<EnemyController>();
}

void AimIconController::Start() {
    // _shown begins as true, so this brings the flag and the icon object into step.
    HideIcon();
}

void AimIconController::OnEnable() {
    // The handler holds a Ref instead of this, so a call that comes after the controller is gone
    // does nothing.
    engine::Ref<AimIconController> self(this);
    _closest = HeroController::OnGetClossestEnemy.Subscribe([self](EnemyController* enemy) {
        if (AimIconController* icon = self.Get()) {
            icon->OnClosestEnemy(enemy);
        }
    });
}

void AimIconController::OnDisable() {
    HeroController::OnGetClossestEnemy.Unsubscribe(_closest);
    _closest = 0;
}

void AimIconController::OnClosestEnemy(EnemyController* enemy) {
    // The null test matters: without it, "no enemy" would match an icon that has no enemy above
    // it.
    if (enemy != nullptr && enemy == _enemyController.Get()) {
        if (!_shown) {
            ShowIcon();
            if (engine::GameObject* name = enemyName.Get()) {
                name->SetActive(false);
            }
        }
    } else if (_shown) {
        HideIcon();
    }
}

void AimIconController::ShowIcon() {
    _shown = true;
    if (engine::GameObject* icon = aimIcon.Get()) {
        icon->SetActive(true);
    }
}

void AimIconController::HideIcon() {
    _shown = false;
    if (engine::GameObject* icon = aimIcon.Get()) {
        icon->SetActive(false);
    }
}

}  // namespace duskveil

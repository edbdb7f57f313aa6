/*
 * Applies the self-striking variant each time Execute runs. It sets the weapon's cooldown and uses
 * the weapon, narrows the hero's static eye ranges, and hides the attack button. Hero and
 * HideAttackButton cope with missing objects, so the ranges are set even when there is no hero or
 * HUD.
 */
#include "game/services/AutoAttackABTest.h"

#include "engine/core/World.h"
#include "engine/ecs/Injector.h"
#include "game/frame/Game.h"
#include "game/frame/Menu.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/hero/HeroWeapon.h"
#include "game/ui/screens/AttackButtonKind.h"
#include "game/ui/screens/InGameController.h"

namespace duskveil {

HeroController* AutoAttackABTest::Hero() {
    // Searches the world only while the reference is empty, then keeps what it found. A hero that
    // has gone is looked up again.
    if (heroController.Get() == nullptr) {
        heroController = world().FindObjectOfType<HeroController>();
    }
    return heroController.Get();
}

void AutoAttackABTest::HideAttackButton() {
    engine::ecs::Injector* injector = engine::ecs::Injector::Global();
    Game* game = injector != nullptr ? injector->Resolve<Game>() : nullptr;
    Menu* menu = game != nullptr ? game->MenuScenario() : nullptr;
    // Each link may be absent, and the controller is asked for only after the menu confirms it has
    // one.
    if (menu != nullptr && menu->ContainsController<InGameController>()) {
        menu->GetController<InGameController>()->ShowAttackButton(false, AttackButtonKind::Melee);
    }
}

void AutoAttackABTest::Execute() {
    Decision::Execute();
    if (HeroController* hero = Hero()) {
        if (HeroWeapon* weapon = hero->Weapon.Get()) {
            // Set before UseWeapon, so the new cooldown is in place when the weapon is used.
            weapon->CooldownDuration = kCooldownSeconds;
        }
        hero->UseWeapon();
    }
    // Read by the hero when a level's play begins; they hold for the rest of the run.
    HeroController::EYE_RANGE_SHOOT = kEyeRangeShoot;
    HeroController::EYE_RANGE_MELEE = kEyeRangeMelee;
    HideAttackButton();
}

}  // namespace duskveil

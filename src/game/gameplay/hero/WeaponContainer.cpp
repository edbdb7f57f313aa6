/*
 * Keeps one model per weapon name and decides which of them the hero holds. UpdateCurWeapon or
 * UpdateCurShopWeapon must choose CurWeapon first; the attack and shop calls then only show or
 * hide that choice, and projectiles start from its muzzle point. With no weapon chosen these calls
 * do nothing.
 */
#include "game/gameplay/hero/WeaponContainer.h"

#include <string>

#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/BattleSessionData.h"
#include "game/data/GameData.h"
#include "game/data/OpenableItems.h"

namespace duskveil {

namespace {

WeaponModel* WeaponInForce() {
    GameData* data = GameData::Current();
    return data != nullptr ? data->BattleSessionData.WeaponName() : nullptr;
}

}  // namespace

void WeaponContainer::SetModel(WeaponNames name, engine::GameObject* model) {
    const auto index = static_cast<std::size_t>(name);
    // Models has 21 places, so 0 to 20 are stored and anything else is dropped; a negative name
    // turns into a huge index and fails the same test.
    if (index < Models.size()) {
        Models[index] = model;
    }
}

engine::GameObject* WeaponContainer::Model(WeaponNames name) const {
    const auto index = static_cast<std::size_t>(name);
    return index < Models.size() ? Models[index].Get() : nullptr;
}

void WeaponContainer::HideAll() {
    for (const auto& model : Models) {
        if (engine::GameObject* m = model.Get()) {
            m->SetActive(false);
        }
    }
}

void WeaponContainer::UpdateCurWeapon() {
    // Must come before CurWeapon changes: OnAttackEnd hides only the current model, so an earlier
    // one left visible would stay in the hand.
    HideAll();
    WeaponModel* weapon = WeaponInForce();
    CurWeapon = weapon != nullptr ? Model(weapon->itemName) : nullptr;
}

void WeaponContainer::UpdateCurShopWeapon() {
    UpdateCurWeapon();
    // The weapon in force is already chosen at this point and remains the fallback when there is
    // no catalogue or no entry for the player's weapon id.
    GameData* data = GameData::Current();
    OpenableItems* catalogue = data != nullptr ? data->openableItems() : nullptr;
    if (catalogue == nullptr) {
        return;
    }
    if (const WeaponModel* own = catalogue->WeaponAt(data->UserGameProgressData.CurrentWeaponId())) {
        CurWeapon = Model(own->itemName);
    }
}

void WeaponContainer::ShowShopWeapon() {
    if (engine::GameObject* weapon = CurWeapon.Get()) {
        weapon->SetActive(true);
    }
}

void WeaponContainer::OnAttackBegin() {
    ShowShopWeapon();
}

void WeaponContainer::OnAttackEnd() {
    if (engine::GameObject* weapon = CurWeapon.Get()) {
        weapon->SetActive(false);
    }
}

engine::GameObject* WeaponContainer::CreateCurWeaponProjectile(const glm::vec3& target, ProjectileType type) {
    engine::GameObject* weapon = CurWeapon.Get();
    // Looked up by name on the model, so a weapon without this child fires nothing.
    engine::Transform* muzzle = weapon != nullptr ? weapon->transform().Find("Projectile") : nullptr;
    if (muzzle == nullptr) {
        return nullptr;
    }
    const std::string_view name = ProjectileResourceName(type);
    if (name.empty()) {
        return nullptr;
    }
    engine::GameObject* parent = ShootContainer.Get();
    engine::GameObject* projectile = world().Instantiate("Bullets/" + std::string(name), parent);
    if (projectile == nullptr) {
        return nullptr;
    }
    // The muzzle's world position is both the start and the origin of the aim, so the shot passes
    // through target even when the muzzle is off the hero's centre line.
    const glm::vec3 from = muzzle->position();
    projectile->transform().SetPositionAndRotation(from, engine::math::LookRotation(target - from));
    if (auto* body = projectile->GetComponent<engine::Rigidbody>()) {
        // Continuous collision keeps a body this fast from passing through thin things between two
        // steps.
        body->SetContinuousCollision(true);
        // Pushed once, at launch; ProjectileShoot reads its heading and sweep length from the
        // velocity that results.
        body->AddForce(projectile->transform().forward() * kProjectileForce, engine::ForceMode::Force);
    }
    // The limit for a shot that meets nothing; a hit destroys it sooner.
    world().Destroy(*projectile, kProjectileLifetime);
    return projectile;
}

}  // namespace duskveil

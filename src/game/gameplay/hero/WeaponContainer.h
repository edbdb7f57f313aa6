#pragma once

#include <array>
#include <map>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/data/WeaponNames.h"
#include "game/gameplay/hero/ProjectileType.h"

namespace duskveil {

// The weapon models in the hero's hand (one per weapon name, all hidden but the current one
// during an attack) and the parent of the fired projectiles.
class WeaponContainer : public engine::Component {
  public:
    static constexpr float kProjectileForce = 2300.0f;
    static constexpr float kProjectileLifetime = 2.0f;

    // The model of each weapon, by weapon name; authored (the hero builder fills it).
    std::array<engine::Ref<engine::GameObject>, 21> Models;
    engine::Ref<engine::GameObject> ShootContainer;
    engine::Ref<engine::GameObject> CurWeapon;

    void SetModel(WeaponNames name, engine::GameObject* model);
    engine::GameObject* Model(WeaponNames name) const;

    // Hides every model and takes the one of the weapon in force for this level.
    void UpdateCurWeapon();
    // The same, then the player's own catalogue weapon (ignoring a roulette bonus), for the shop.
    void UpdateCurShopWeapon();
    void ShowShopWeapon();
    void OnAttackBegin();
    void OnAttackEnd();
    // A visual projectile from the current weapon's "Projectile" point towards target; nothing for
    // a weapon without one (melee). Returns the projectile, or null.
    engine::GameObject* CreateCurWeaponProjectile(const glm::vec3& target, ProjectileType type);

  protected:
    bool WantsUpdates() const override { return false; }

  private:
    void HideAll();
};

}  // namespace duskveil

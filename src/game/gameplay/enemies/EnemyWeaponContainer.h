#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/gameplay/enemies/EnemyWeapons.h"

namespace duskveil {

// The weapon models in an enemy's hand. The colliders of the shown model are its melee hit
// volumes, enabled only while a blow lands.
class EnemyWeaponContainer : public engine::Component {
  public:
    engine::Ref<engine::GameObject> Hammer;
    engine::Ref<engine::GameObject> Ak47;
    engine::Ref<engine::GameObject> Uzi;
    engine::Ref<engine::GameObject> Gun;

    EnemyWeapons CurrentWeapon() const { return _current; }
    engine::GameObject* Model(EnemyWeapons weapon) const;

    void HideAllWeapons();
    void SetCurrentWeapon(EnemyWeapons weapon);
    void ShowCurrentWeapon();
    void SetCollidersActive(bool active);

  protected:
    bool WantsUpdates() const override { return false; }

  private:
    EnemyWeapons _current = EnemyWeapons::Ak47;
};

}  // namespace duskveil

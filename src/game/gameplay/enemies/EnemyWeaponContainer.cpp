/*
 * Keeps one weapon model visible in an enemy's hand and switches that model's colliders. The
 * recorded current weapon decides which model both operations act on, and a weapon without a model
 * is simply not shown.
 */
#include "game/gameplay/enemies/EnemyWeaponContainer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace duskveil {

engine::GameObject* EnemyWeaponContainer::Model(EnemyWeapons weapon) const {
    switch (weapon) {
        case EnemyWeapons::Hammer:
            return Hammer.Get();
        case EnemyWeapons::Gun:
            return Gun.Get();
        case EnemyWeapons::Uzi:
            return Uzi.Get();
        case EnemyWeapons::Ak47:
            return Ak47.Get();
    }
    return nullptr;
}

void EnemyWeaponContainer::HideAllWeapons() {
    for (const auto& model : {Hammer, Ak47, Uzi, Gun}) {
        if (engine::GameObject* go = model.Get()) {
            go->SetActive(false);
        }
    }
}

void EnemyWeaponContainer::SetCurrentWeapon(EnemyWeapons weapon) {
    HideAllWeapons();
    // Recorded before showing, because ShowCurrentWeapon looks the model up from this field.
    _current = weapon;
    ShowCurrentWeapon();
}

void EnemyWeaponContainer::ShowCurrentWeapon() {
    if (engine::GameObject* model = Model(_current)) {
        model->SetActive(true);
    }
}

void EnemyWeaponContainer::SetCollidersActive(bool active) {
    // Only the current model is reached, so colliders left enabled on a weapon must be switched
    // off before changing to another.
    engine::GameObject* model = Model(_current);
    if (model == nullptr) {
        return;
    }
    for (engine::Collider* collider : model->GetComponentsInChildren<engine::Collider>(true)) {
        collider->SetEnabled(active);
    }
}

}  // namespace duskveil

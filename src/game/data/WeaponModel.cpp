/*
 * Works out a weapon's unlock progress and writes changes to its saved record, keyed by the
 * weapon's name.
 */
#include "game/data/WeaponModel.h"

namespace duskveil {

WeaponModel::WeaponModel(WeaponNames weaponName, WeaponType type, float cooldownSeconds)
    : itemName(weaponName), weaponType(type), cooldown(cooldownSeconds == -1.0f ? 0.0f : cooldownSeconds) {}

float WeaponModel::Progress() const {
    // Zero points means free: fully open, with no division by zero. Otherwise 2 of 8 points gives
    // 0.25.
    if (pointsToOpen == 0) {
        return 1.0f;
    }
    return static_cast<float>(CurrentPoints()) / static_cast<float>(pointsToOpen);
}

void WeaponModel::SetCurrentPoints(int points) {
    _record.Update(ItemName(), [points](WeaponSaveData& r) { r.currentPoints = points; });
}

void WeaponModel::SetIsClaimed(bool claimed) {
    _record.Update(ItemName(), [claimed](WeaponSaveData& r) { r.isClaimed = claimed; });
}

}  // namespace duskveil

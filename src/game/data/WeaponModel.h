#pragma once

#include <string>
#include <string_view>

#include "game/data/DataLoadSave.h"
#include "game/data/IOpenableItem.h"
#include "game/data/OpenableItemRecord.h"
#include "game/data/WeaponNames.h"
#include "game/data/WeaponSaveData.h"
#include "game/data/WeaponType.h"

namespace duskveil {

// One weapon of the catalogue (content/data/weapons.json) and the player's progress on it.
class WeaponModel : public IOpenableItem {
  public:
    WeaponModel() = default;
    // A weapon outside the catalogue (the roulette's temporary ranged weapons): no sprite, free.
    // A cooldown of -1 means "none given" and leaves it at 0.
    WeaponModel(WeaponNames weaponName, WeaponType weaponType, float cooldownSeconds);

    WeaponNames itemName = WeaponNames::WEAPON_KNIFE;
    WeaponType weaponType = WeaponType::MELEE;
    std::string spriteID;
    int pointsToOpen = 0;
    float cooldown = 0.0f;  // seconds between attacks

    // Where the progress record is read from and written to; without one the record reads as
    // fresh and writes are logged and dropped.
    void AttachStore(DataLoadSave* store) { _record.AttachStore(store); }

    std::string_view ItemName() const override { return ToName(itemName); }
    int PointsToOpen() const override { return pointsToOpen; }
    float Progress() const override;
    const std::string& SpriteId() const override { return spriteID; }
    OpenableItemTypes ItemType() const override { return OpenableItemTypes::WEAPON; }

    int CurrentPoints() const override { return _record.Get(ItemName()).currentPoints; }
    void SetCurrentPoints(int points) override;
    bool IsClaimed() const override { return _record.Get(ItemName()).isClaimed; }
    void SetIsClaimed(bool claimed) override;

  private:
    OpenableItemRecord<WeaponSaveData> _record;
};

}  // namespace duskveil

/*
 * Joins an ability's fixed catalogue values with its saved progress. The catalogue values are
 * plain fields, while points and the claimed flag are read and written through _record under the
 * name that itemName gives, so changing itemName points the model at another record.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/data/AbilityNames.h"
#include "game/data/AbilitySaveData.h"
#include "game/data/DataLoadSave.h"
#include "game/data/IOpenableItem.h"
#include "game/data/OpenableItemRecord.h"

namespace duskveil {

// One ability of the catalogue (content/data/abilities.json) and the player's progress on it.
class AbilityModel : public IOpenableItem {
  public:
    AbilityNames itemName = AbilityNames::ABILITY_STEALTH;
    std::string spriteID;
    int pointsToOpen = 0;

    void AttachStore(DataLoadSave* store) { _record.AttachStore(store); }

    std::string_view ItemName() const override { return ToName(itemName); }
    int PointsToOpen() const override { return pointsToOpen; }
    // Not capped at 1: 15 points towards 10 give 1.5.
    float Progress() const override;
    const std::string& SpriteId() const override { return spriteID; }
    OpenableItemTypes ItemType() const override { return OpenableItemTypes::ABILITY; }

    int CurrentPoints() const override { return _record.Get(ItemName()).currentPoints; }
    void SetCurrentPoints(int points) override;
    bool IsClaimed() const override { return _record.Get(ItemName()).isClaimed; }
    void SetIsClaimed(bool claimed) override;

  private:
    OpenableItemRecord<AbilitySaveData> _record;
};

}  // namespace duskveil

#pragma once

#include <string>
#include <string_view>

#include "game/data/OpenableItemTypes.h"

namespace duskveil {

// What the unlock screens and the shop see of a weapon or an ability: catalogue values plus the
// player's progress on it. Progress writes are stored at once.
class IOpenableItem {
  public:
    virtual ~IOpenableItem() = default;

    // The enum constant's name, e.g. "WEAPON_KATANA"; also the key of the progress record.
    virtual std::string_view ItemName() const = 0;
    virtual int PointsToOpen() const = 0;
    // CurrentPoints / PointsToOpen, not capped at 1; 1 when PointsToOpen is 0 (free from the start).
    virtual float Progress() const = 0;
    virtual const std::string& SpriteId() const = 0;
    virtual OpenableItemTypes ItemType() const = 0;

    virtual int CurrentPoints() const = 0;
    // Stores the whole record even when the value is unchanged.
    virtual void SetCurrentPoints(int points) = 0;
    virtual bool IsClaimed() const = 0;
    virtual void SetIsClaimed(bool claimed) = 0;

  protected:
    IOpenableItem() = default;
    IOpenableItem(const IOpenableItem&) = default;
    IOpenableItem& operator=(const IOpenableItem&) = default;
};

}  // namespace duskveil

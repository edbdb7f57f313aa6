#pragma once

#include "game/data/HeroSkinName.h"
#include "game/data/HeroSkinRarity.h"

namespace duskveil {

// One skin the player owns, with its catalogue slot. The rarity is filled only by the
// end-of-world giveaway, which tells the skin screen what it offers.
struct BuyedSkinData {
    HeroSkinName SkinName = HeroSkinName::Basic;
    int SlotId = 0;
    HeroSkinRarity rarity = HeroSkinRarity::Common;
};

}  // namespace duskveil

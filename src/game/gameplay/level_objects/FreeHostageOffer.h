#pragma once

namespace duskveil {

class Cage;

// Where a cage that the hero reaches with no key asks for the free-hostage offer
// (FreeHostageController): a rewarded video frees the hostage, or the player leaves it. When the
// video pays, the game flow calls Cage::FreeHostage(). Without the screens (tests of a level
// alone) nothing opens and the cage stays closed.
struct FreeHostageOffer {
    static void Show(Cage& cage);
};

}  // namespace duskveil

#pragma once

namespace duskveil {

class Cage;

// Where a cage that the hero reaches with no key asks for the free-hostage offer: a rewarded
// video frees the hostage, or the player leaves it. The offer screen fills this body in
// (FreeHostageController.Show(cage)); when its video succeeds, the game controller calls
// Cage::FreeHostage(). Until the screen exists, nothing opens and the cage stays closed.
struct FreeHostageOffer {
    static void Show(Cage& cage);
};

}  // namespace duskveil

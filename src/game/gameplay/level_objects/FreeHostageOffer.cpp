/*
 * Accepts the request and returns, leaving the cage as it was.
 */
#include "game/gameplay/level_objects/FreeHostageOffer.h"

namespace duskveil {

void FreeHostageOffer::Show(Cage& cage) {  // FreeHostageController.Show(cage)
    (void)cage;
}

}  // namespace duskveil

#include "game/gameplay/level_objects/FreeHostageOffer.h"

#include "game/frame/MenuControllers.h"
#include "game/ui/screens/FreeHostageController.h"

namespace duskveil {

void FreeHostageOffer::Show(Cage& cage) {
    if (FreeHostageController* offer = FindMenuController<FreeHostageController>()) {
        offer->Show(cage);
    }
}

}  // namespace duskveil

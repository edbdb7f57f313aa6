#pragma once

#include "engine/core/JsonRecord.h"

namespace duskveil {

// A weapon's unlock progress, stored as JSON under the weapon's name, e.g.
// {"currentPoints":2,"isClaimed":false}. Field order is the stored member order.
struct WeaponSaveData {
    int currentPoints = 0;
    bool isClaimed = false;
};
ENGINE_JSON_RECORD(WeaponSaveData, currentPoints, isClaimed)

}  // namespace duskveil

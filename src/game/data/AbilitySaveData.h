#pragma once

#include "engine/core/JsonRecord.h"

namespace duskveil {

// An ability's unlock progress, stored as JSON under the ability's name; same form as a weapon's.
struct AbilitySaveData {
    int currentPoints = 0;
    bool isClaimed = false;
};
ENGINE_JSON_RECORD(AbilitySaveData, currentPoints, isClaimed)

}  // namespace duskveil

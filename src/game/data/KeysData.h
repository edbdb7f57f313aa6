#pragma once

#include "engine/core/JsonRecord.h"

namespace duskveil {

// The stored key count, under "keys" as {"keysCount":N}.
struct KeysData {
    int keysCount = 0;
};
ENGINE_JSON_RECORD(KeysData, keysCount)

}  // namespace duskveil

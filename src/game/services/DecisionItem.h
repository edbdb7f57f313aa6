#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/services/Decision.h"

namespace duskveil {

// One variant of a test: the remote value that selects it and the decision that carries it out.
struct DecisionItem {
    std::string key;
    engine::Ref<Decision> decision;
};

}  // namespace duskveil

#pragma once

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "game/services/Decision.h"

namespace duskveil {

// Builds the decision a content file names by type ("AutoAttackABTest").
class DecisionFactory {
  public:
    static constexpr std::array<std::string_view, 2> kTypeNames = {"ButtonAttackABTest", "AutoAttackABTest"};

    static bool IsKnown(std::string_view typeName);
    // Adds the decision to `host`; null for an unknown type name.
    static Decision* Add(std::string_view typeName, engine::GameObject& host);
};

}  // namespace duskveil

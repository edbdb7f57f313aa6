/*
 * Turns a type name from content into a decision component on a host object. The branches in Add
 * repeat kTypeNames, so a new decision goes in both; otherwise IsKnown and Add disagree.
 */
#include "game/services/DecisionFactory.h"

#include <algorithm>

#include "game/services/AutoAttackABTest.h"
#include "game/services/ButtonAttackABTest.h"

namespace duskveil {

bool DecisionFactory::IsKnown(std::string_view typeName) {
    return std::find(kTypeNames.begin(), kTypeNames.end(), typeName) != kTypeNames.end();
}

Decision* DecisionFactory::Add(std::string_view typeName, engine::GameObject& host) {
    if (typeName == "ButtonAttackABTest") {
        return &host.AddComponent<ButtonAttackABTest>();
    }
    if (typeName == "AutoAttackABTest") {
        return &host.AddComponent<AutoAttackABTest>();
    }
    return nullptr;
}

}  // namespace duskveil

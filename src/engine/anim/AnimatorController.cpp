/*
 * Finds states and parameters by name and spells the enums as text. The lookups return positions,
 * which transitions, conditions and the animator's value list use as indexes, so the order of a
 * loaded controller's states and parameters must not change.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

namespace {

// Exact, case-sensitive match; the first of two equal names wins, and an empty list gives -1.
template <class Items>
int IndexByName(const Items& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

int AnimatorLayer::FindState(std::string_view stateName) const {
    return IndexByName(states, stateName);
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    return IndexByName(parameters, parameterName);
}

std::string_view ToString(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    // Gives a value outside the cases above a printable result instead of running off the end of
    // the function.
    return "?";
}

std::string_view ToString(AnimatorConditionMode mode) {
    switch (mode) {
        case AnimatorConditionMode::True:
            return "true";
        case AnimatorConditionMode::False:
            return "false";
        case AnimatorConditionMode::Equals:
            return "equals";
        case AnimatorConditionMode::NotEquals:
            return "notEquals";
        case AnimatorConditionMode::Greater:
            return "greater";
        case AnimatorConditionMode::Less:
            return "less";
        case AnimatorConditionMode::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace engine

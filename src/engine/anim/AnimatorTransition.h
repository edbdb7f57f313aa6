#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorConditionMode {
    True,       // bool parameter is true
    False,      // bool parameter is false
    Equals,     // float/int parameter equals threshold
    NotEquals,  // float/int parameter differs from threshold
    Greater,    // float/int parameter > threshold
    Less,       // float/int parameter < threshold
    Trigger,    // trigger is set; taking the transition consumes it
};

std::string_view ToString(AnimatorConditionMode mode);

struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::True;
    float threshold = 0.0f;
};

// A way out of a state (or out of any state, when listed on the layer). It is
// taken when every condition holds and, with an exit time, once the state's
// normalized time has reached it. Transitions are instant: the game simulates
// timing and events, blending is the renderer's business.
struct AnimatorTransition {
    int to = -1;  // state index in the layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized: 1 = end of the first pass
    // Any-state transitions only: whether it may restart the state it leads to.
    bool canTransitionToSelf = false;
};

}  // namespace engine

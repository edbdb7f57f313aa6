#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorTransition.h"

namespace engine {

struct AnimatorState {
    std::string name;
    // A state without a clip of its own plays an empty, non-looping second.
    AnimationClip clip;
    float speed = 1.0f;  // multiplies the animator's speed, >= 0
    std::vector<AnimatorTransition> transitions;
};

// One state machine of a controller. Layers run side by side, each with its
// own current state; events of every layer go to the same object.
struct AnimatorLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    // Checked before the current state's own transitions, in order.
    std::vector<AnimatorTransition> anyStateTransitions;

    // -1 when the layer has no state of that name.
    int FindState(std::string_view stateName) const;
};

}  // namespace engine

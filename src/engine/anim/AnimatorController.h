#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorLayer.h"
#include "engine/anim/AnimatorParameter.h"

namespace engine {

// The shared, read-only description of an animation graph: parameters and
// layers of states. Loaded once from content (AnimatorControllerLoader) and
// played by any number of Animators, each with its own parameter values.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // -1 when there is no parameter of that name.
    int FindParameter(std::string_view parameterName) const;
};

}  // namespace engine

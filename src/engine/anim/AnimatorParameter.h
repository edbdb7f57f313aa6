#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class AnimatorParameterType { Bool, Float, Int, Trigger };

// A named input of a controller. Every type keeps its value as a float: bools
// and triggers are 0 or 1, ints are whole numbers (exact far beyond any
// parameter's range).
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.0f;
};

std::string_view ToString(AnimatorParameterType type);

}  // namespace engine

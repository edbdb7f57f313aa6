#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The standard easing equations, named as designers write them ("OutCubic").
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses when none is given: quick start, gentle stop, no overshoot.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

std::optional<Ease> ParseEase(std::string_view name);
std::string_view ToString(Ease ease);
// Eased progress for t in 0..1: 0 at 0 and 1 at 1; back and elastic overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace engine

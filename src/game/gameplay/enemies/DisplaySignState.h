#pragma once

namespace duskveil {

// The sign an enemy shows over its head.
enum class DisplaySignState : int {
    NONE = 0,
    QUESTION = 1,
    ATTENTION = 2,
    FEAR = 3,
};

}  // namespace duskveil

#pragma once

namespace duskveil {

// How a level begins. Nothing sets a level's type, so every level is BASIC and the lift intro
// is never played by the flow.
enum class RavekLevelType : int {
    BASIC = 0,
    WITH_LIFT_AT_START = 1,
};

}  // namespace duskveil

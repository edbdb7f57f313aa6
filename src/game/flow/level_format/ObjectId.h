#pragma once

#include <limits>

namespace duskveil {

// The id Tiled gives every object of a map; unique within one map, never 0. Links between
// objects (an enemy's first action, an action's next one) hold the target's id.
using ObjectId = int;
inline constexpr ObjectId kMaxObjectId = std::numeric_limits<ObjectId>::max();

}  // namespace duskveil

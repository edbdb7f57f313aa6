#pragma once

namespace duskveil {

// The id Tiled gives every object of a map; unique within one map, never 0. Links between
// objects (an enemy's first action, an action's next one) hold the target's id.
using ObjectId = int;

}  // namespace duskveil

#pragma once

#include "game/flow/level_format/AreaSpec.h"

namespace duskveil {

// A plate of spikes that strike up out of the floor over the rectangle, `delay` seconds after
// each stroke has ended.
struct SpikesSpec : AreaSpec {
    float delay = 2.0f;
};

}  // namespace duskveil

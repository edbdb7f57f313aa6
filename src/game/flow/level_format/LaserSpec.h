#pragma once

#include "game/flow/level_format/AreaSpec.h"

namespace duskveil {

// A laser: its beam runs along the longer side of the rectangle, between two emitters at its
// ends. One cycle is `delay` idle, `prewarm` of warning, then `working` with the beam on.
struct LaserSpec : AreaSpec {
    float delay = 2.0f;
    float prewarm = 2.8f;
    float working = 2.0f;
};

}  // namespace duskveil

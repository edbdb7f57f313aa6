#pragma once

#include "game/flow/level_format/AreaSpec.h"

namespace duskveil {

// A walkable rectangle of floor (world units, on y = 0): placed like every area of a map.
using FloorSpec = AreaSpec;

}  // namespace duskveil

#pragma once

#include <memory>

#include "game/flow/WorldPalette.h"

namespace engine {
class Texture;
}

namespace duskveil {

// Paints one repeat of a world's floor pattern (the floor colour with the pattern in the
// pattern colour) into a texture that tiles; the floor material lays it every
// `floor.tileSize` units. Seams and grain are thin and near the floor's own tone, so the
// vision cones stay the clearest thing on the floor.
std::shared_ptr<engine::Texture> PaintFloorTile(const WorldPalette::Floor& floor);

}  // namespace duskveil

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/nav/NavMeshBuildInput.h"

namespace engine {

// One Detour tile's bytes and its place in the tile grid.
struct NavMeshTile {
    int x = 0;
    int y = 0;
    std::vector<unsigned char> data;
};

// A baked navigation mesh: one tile (made as a single-tile mesh), or a grid
// of tiles for a large map.
struct NavMeshBake {
    std::vector<NavMeshTile> tiles;
    bool tiled = false;
    float origin[3] = {0.0f, 0.0f, 0.0f};  // the grid's corner (tiled only)
    float tileSize = 0.0f;                 // world units per tile side (tiled only)
    int maxTiles = 1;
};

// Voxelises the input with Recast, or nothing with a message in *error (when
// given) saying what left it empty. A map whose grid at the asked cell size
// would have more than settings.largeMapCells cells bakes at a cell of at
// least kLargeMapCellSize in tiles of kTileCells cells a side, baked on
// several threads.
std::optional<NavMeshBake> BakeNavMesh(const NavMeshBuildInput& input, std::string* error);

inline constexpr float kLargeMapCellSize = 0.2f;
inline constexpr int kTileCells = 128;

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/nav/NavMeshBuildInput.h"

namespace engine {

// Voxelises the input with Recast and returns one Detour tile's data, or
// nothing with a message in *error (when given) saying what left it empty.
std::optional<std::vector<unsigned char>> BakeNavMeshTile(const NavMeshBuildInput& input, std::string* error);

}  // namespace engine

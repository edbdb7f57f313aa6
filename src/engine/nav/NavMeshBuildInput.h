#pragma once

#include <vector>

#include "engine/nav/NavMeshBox.h"
#include "engine/nav/NavMeshFloor.h"
#include "engine/nav/NavMeshSettings.h"

namespace engine {

// Everything a navigation mesh is baked from: where one may walk, what stands
// in the way, and the agent it is baked for.
struct NavMeshBuildInput {
    std::vector<NavMeshFloor> floors;
    // Solid boxes. Their whole footprint is closed to walking from the floor up to
    // their top, whatever their height, and the agent radius keeps agents clear of them.
    // Boxes floating higher than the agent's head above a floor leave it open.
    std::vector<NavMeshBox> obstacles;
    NavMeshSettings settings;

    // The level loader's shape: floors are the top faces of the floor boxes.
    static NavMeshBuildInput FromBoxes(const std::vector<NavMeshBox>& floorBoxes,
                                       const std::vector<NavMeshBox>& obstacleBoxes,
                                       const NavMeshSettings& settings = {});
};

}  // namespace engine

/*
 * Gathers boxes and settings into one bake input: each floor box is reduced to the polygon of its
 * top face, while obstacles stay whole boxes and keep their height.
 */
#include "engine/nav/NavMeshBuildInput.h"

namespace engine {

NavMeshBuildInput NavMeshBuildInput::FromBoxes(const std::vector<NavMeshBox>& floorBoxes,
                                               const std::vector<NavMeshBox>& obstacleBoxes,
                                               const NavMeshSettings& settings) {
    NavMeshBuildInput input;
    input.floors.reserve(floorBoxes.size());
    for (const NavMeshBox& box : floorBoxes) {
        input.floors.push_back(NavMeshFloor::FromBox(box));
    }
    input.obstacles = obstacleBoxes;
    input.settings = settings;
    return input;
}

}  // namespace engine

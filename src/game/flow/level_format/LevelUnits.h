#pragma once

#include <glm/vec3.hpp>

namespace duskveil {

// How a Tiled map becomes the level's floor plan. One grid cell of 32 x 32 pixels is one world
// unit. The map lies on the floor (world y = 0): map x goes to world +x, and map y, which grows
// downwards on screen, goes to world -z, so the top of the map is the far side (+z) that the
// level camera looks towards and the level appears as Tiled shows it. Tiled's clockwise
// rotations and the level files' "facing" are therefore world yaw as it is (0 = towards the top
// of the map, +z; 90 = towards the right, +x).
struct LevelUnits {
    static constexpr float kPixelsPerUnit = 32.0f;
    // How far from the map's origin anything may lie or reach, pixels (256 units: several times the
    // largest room, and a floor the navigation bake still handles in memory a phone has).
    static constexpr double kMaxMapPixels = 8192.0;

    static glm::vec3 ToWorld(float mapX, float mapY) {
        return {mapX / kPixelsPerUnit, 0.0f, -mapY / kPixelsPerUnit};
    }
    static float ToUnits(float pixels) { return pixels / kPixelsPerUnit; }
};

}  // namespace duskveil

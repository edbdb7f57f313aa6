#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "game/flow/level_format/ObjectId.h"
#include "game/flow/level_format/TiledProperty.h"

namespace duskveil {

// An object of a layer whose gameplay is not built yet (lasers, spikes, kill volumes, keys,
// chests, cages). The loader already checks its layer, type and shape and keeps its properties
// unread, so the code that brings the object to life reads them without a new format.
struct ReservedObjectSpec {
    ObjectId id = 0;
    std::string name;
    // The Tiled object type ("laser", "key", ...).
    std::string type;
    // Point objects: the point. Rectangles: the centre, with size and yaw as for a block.
    glm::vec3 position{0.0f};
    glm::vec2 size{0.0f};
    float yaw = 0.0f;
    bool isPoint = false;
    std::vector<TiledProperty> properties;
};

}  // namespace duskveil

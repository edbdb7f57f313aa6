#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "game/flow/level_format/ObjectId.h"

namespace duskveil {

// A key: lying on the floor at its point, or carried by an enemy (and dropped when he dies).
struct KeySpec {
    ObjectId id = 0;
    std::string name;
    glm::vec3 position{0.0f};
    // The enemy that carries it; always an enemy of the same map.
    std::optional<ObjectId> carrier;
};

}  // namespace duskveil

#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "game/flow/level_format/ObjectId.h"

namespace duskveil {

// A hostage standing in the cage that links to it.
struct HostageSpec {
    ObjectId id = 0;
    std::string name;
    glm::vec3 position{0.0f};
};

}  // namespace duskveil

#pragma once

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace duskveil {

struct ExtensionMethods {
    // Shifts a point from the parent's local space to world space by the
    // transform's offset only, ignoring rotation and scale; enemy movement
    // authors its targets this way.
    static glm::vec3 ToGlobalPos(const glm::vec3& pos, const engine::Transform& transformIn);
};

}  // namespace duskveil

#pragma once

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace duskveil {

// The object's local position summed up through its parents up to and including `view` (scales
// and rotations of the parents are not applied): where flying coins and keys start and land.
// When `view` is not above the object the sum runs up to the top of the tree.
glm::vec3 PositionInView(const engine::GameObject& object, const engine::GameObject& view);

}  // namespace duskveil

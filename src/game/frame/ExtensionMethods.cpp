/*
 * Adds the transform's world-minus-local offset: with world x 5 and local x 2, x 1 becomes 4.
 */
#include "game/frame/ExtensionMethods.h"

#include "engine/core/Transform.h"

namespace duskveil {

glm::vec3 ExtensionMethods::ToGlobalPos(const glm::vec3& pos, const engine::Transform& transformIn) {
    return pos + (transformIn.position() - transformIn.localPosition());
}

}  // namespace duskveil

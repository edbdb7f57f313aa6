/*
 * Adds up local positions along an object's chain of parents.
 */
#include "game/ui/toolkit/ViewPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace duskveil {

glm::vec3 PositionInView(const engine::GameObject& object, const engine::GameObject& view) {
    glm::vec3 at = object.transform().localPosition();
    for (const engine::GameObject* o = object.parent(); o != nullptr; o = o->parent()) {
        at += o->transform().localPosition();
        // Tested after the addition, so the view's own offset is counted before the walk stops.
        if (o == &view) {
            break;
        }
    }
    return at;
}

}  // namespace duskveil

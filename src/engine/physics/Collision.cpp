/*
 * Reaches the object through the other collider, which must not be null.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace engine {

GameObject& Collision::gameObject() const {
    return collider->gameObject();
}

}  // namespace engine

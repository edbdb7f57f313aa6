#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// One solid contact as seen from one side. Valid during the handler only.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, null for static geometry
    glm::vec3 point{0.0f};           // a contact point, at the height of this side's object
    glm::vec3 normal{0.0f};          // floor-plane unit normal pointing from the other side towards this one
    glm::vec3 relativeVelocity{0.0f};  // this body's velocity minus the other's when the contact began

    GameObject& gameObject() const;  // the other collider's object
};

}  // namespace engine

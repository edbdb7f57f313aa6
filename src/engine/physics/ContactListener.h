#pragma once

namespace engine {

class Collider;
struct Collision;

// Implemented by components that want contact callbacks, next to Component:
//   class Trap : public Component, public ContactListener { ... };
// PhysicsWorld finds them by dynamic_cast on the components of the collider's
// object and, when the collider belongs to a body on another object, of the
// body's object too. Only active and enabled components are called. Handlers
// run after the simulation step, never inside it, so they may create,
// disable or destroy anything (see PhysicsWorld for the order).
class ContactListener {
  public:
    virtual ~ContactListener() = default;

    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
};

}  // namespace engine

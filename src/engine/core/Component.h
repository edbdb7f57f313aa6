#pragma once

#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Behaviour attached to a scene object. The world calls, in this order:
//   Awake        once, when the object is first active in the hierarchy
//                (for objects built by a scene or template: after the whole
//                tree exists, so Awake may look up anything in it)
//   OnEnable     each time the component becomes enabled and active
//   Start        once, before its first FixedUpdate or Update
//   FixedUpdate  every physics step (0.02 s), before the physics simulation
//   Update       every frame
//   LateUpdate   every frame, after every Update and the frame services
//   OnDisable    each time it stops being enabled and active
//   OnDestroy    once, when its destruction takes effect (end of frame)
// Components are updated in creation order.
class Component : public Object {
  public:
    ~Component() override = default;

    GameObject& gameObject() const { return *_owner; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Named handlers for animation events and other messages sent by name.
    // Return true when the name was handled.
    virtual bool OnMessage(std::string_view name) {
        (void)name;
        return false;
    }

  protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Whether the world should call Update/FixedUpdate/LateUpdate at all; a
    // component with none of them costs nothing per frame.
    virtual bool WantsUpdates() const { return true; }

  private:
    friend class GameObject;
    friend class World;

    GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool _destroyed = false;
    bool _pendingDestroy = false;
    long _updateIndex = -1;  // slot in the world's update list, -1 when none
};

}  // namespace engine

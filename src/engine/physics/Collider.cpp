/*
 * Ties a collider's enabled state to the PhysicsWorld: enabling adds it and disabling removes it.
 * Edits go through _physics, which is null while the collider is not simulated; they then just
 * change fields, which are read when fixtures are built on the next enable.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::SetTrigger(bool trigger) {
    if (_isTrigger == trigger) {
        return;
    }
    _isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicsMaterial> material) {
    _material = std::move(material);
    if (_physics != nullptr) {
        // Friction and bounciness can be set on existing fixtures, so no rebuild is needed.
        _physics->ApplyMaterial(*this);
    }
}

void Collider::OnEnable() {
    PhysicsWorld* physics = world().GetService<PhysicsWorld>();
    if (physics == nullptr) {
        log::Warning("Physics: no PhysicsWorld service, the collider on \"" + gameObject().name() +
                     "\" is not simulated");
        return;
    }
    physics->AddCollider(*this);
}

void Collider::OnDisable() {
    if (_physics != nullptr) {
        _physics->RemoveCollider(*this);
    }
}

void Collider::ShapeChanged() {
    if (_physics != nullptr) {
        _physics->RebuildCollider(*this);
    }
}

}  // namespace engine

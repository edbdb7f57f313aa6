/*
 * Passes a body's settings, motion and placement to Box2D while it is simulated, and to its own
 * fields and transform otherwise. OnEnable hands the object to PhysicsWorld and OnDisable takes it
 * back; between them _physics and _body lead to the simulation. Mass, drag and similar settings
 * are stored before they are applied, so values set earlier are there when simulation starts.
 * Forces are not stored, and MovePosition and MoveRotation leave targets for the next step.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include <box2d/b2_body.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/FloorPlane.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::SetMass(float mass) {
    // Zero, negative and NaN masses all fail the comparison and become 1e-4, so the mass stays
    // above zero.
    _mass = mass > 0.0f ? mass : 1e-4f;
    if (_physics != nullptr) {
        _physics->ApplyMass(*this);
    }
}

void Rigidbody::SetDrag(float drag) {
    _drag = std::max(0.0f, drag);
    if (_body != nullptr) {
        _body->SetLinearDamping(_drag);
    }
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = std::max(0.0f, drag);
    if (_body != nullptr) {
        _body->SetAngularDamping(_angularDrag);
    }
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (_isKinematic == kinematic) {
        return;
    }
    _isKinematic = kinematic;
    if (_physics != nullptr) {
        _physics->ApplyBodyType(*this);
    }
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    if (_body != nullptr) {
        _body->SetFixedRotation(freeze);
        // Box2D's SetFixedRotation recomputes the mass from the fixtures, so the body's own mass
        // has to be applied again afterwards.
        _physics->ApplyMass(*this);
    }
}

void Rigidbody::SetContinuousCollision(bool continuous) {
    _continuous = continuous;
    if (_body != nullptr) {
        _body->SetBullet(continuous);
    }
}

glm::vec3 Rigidbody::velocity() const {
    return _body != nullptr ? floor_plane::DirectionFromPlane(_body->GetLinearVelocity())
                            : glm::vec3(_velocity.x, 0.0f, _velocity.z);
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    _velocity = {velocity.x, 0.0f, velocity.z};
    // For a simulated kinematic body the value is only stored, and velocity() goes on reporting
    // the Box2D body's.
    if (_body != nullptr && !_isKinematic) {
        _body->SetLinearVelocity(floor_plane::ToPlane(velocity));
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    const float w = _body != nullptr ? floor_plane::YawFromAngle(_body->GetAngularVelocity()) : _angularSpeed;
    return {0.0f, w, 0.0f};
}

void Rigidbody::SetAngularVelocity(const glm::vec3& angularVelocity) {
    _angularSpeed = angularVelocity.y;
    if (_body != nullptr && !_isKinematic) {
        _body->SetAngularVelocity(floor_plane::AngleFromYaw(angularVelocity.y));
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    // The force is dropped, not kept for later.
    if (_body == nullptr || _isKinematic) {
        return;
    }
    const b2Vec2 f = floor_plane::ToPlane(force);
    switch (mode) {
        case ForceMode::Force:
            _body->ApplyForceToCenter(f, true);
            break;
        case ForceMode::Acceleration:
            _body->ApplyForceToCenter(_mass * f, true);
            break;
        case ForceMode::Impulse:
            _body->ApplyLinearImpulseToCenter(f, true);
            break;
        case ForceMode::VelocityChange:
            // Box2D divides an impulse by the mass, so multiplying first cancels it: with mass 2,
            // a change of 3 becomes an impulse of 6 and adds 3 to the velocity.
            _body->ApplyLinearImpulseToCenter(_mass * f, true);
            break;
    }
}

glm::vec3 Rigidbody::position() const {
    const glm::vec3 p = transform().position();
    // The plane has no height, so y comes from the transform even while the body supplies x and z.
    return _body != nullptr ? floor_plane::FromPlane(_body->GetPosition(), p.y) : p;
}

glm::quat Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::SetPosition(const glm::vec3& position) {
    // The transform is set first because PlaceBodyFromTransform is given no position of its own.
    transform().SetPosition(position);
    if (_physics != nullptr) {
        _physics->PlaceBodyFromTransform(*this);
    }
}

void Rigidbody::SetRotation(const glm::quat& rotation) {
    transform().SetRotation(rotation);
    if (_physics != nullptr) {
        _physics->PlaceBodyFromTransform(*this);
    }
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    if (_body == nullptr) {
        transform().SetPosition(position);
        return;
    }
    // A second call before the step replaces the target.
    _movePosition = position;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    if (_body == nullptr) {
        transform().SetRotation(rotation);
        return;
    }
    _moveRotation = rotation;
}

void Rigidbody::Sleep() {
    if (_body != nullptr) {
        _body->SetAwake(false);
    }
}

void Rigidbody::WakeUp() {
    if (_body != nullptr) {
        _body->SetAwake(true);
    }
}

bool Rigidbody::IsSleeping() const {
    return _body != nullptr && !_body->IsAwake();
}

void Rigidbody::OnEnable() {
    PhysicsWorld* physics = world().GetService<PhysicsWorld>();
    if (physics == nullptr) {
        log::Warning("Physics: no PhysicsWorld service, the body of \"" + gameObject().name() +
                     "\" is not simulated");
        // _physics stays null here, so later setters change only the fields and the transform.
        return;
    }
    physics->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (_physics != nullptr) {
        _physics->RemoveBody(*this);
    }
}

}  // namespace engine

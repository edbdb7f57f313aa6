#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

class b2Body;

namespace engine {

class PhysicsWorld;

// How AddForce's vector is applied.
enum class ForceMode {
    Force,           // newtons, spread over the next physics step: dv = F * step / mass
    Acceleration,    // like Force, ignoring mass
    Impulse,         // at once: dv = F / mass
    VelocityChange,  // at once, ignoring mass
};

// A simulated body. Dynamic bodies are moved by the simulation, which writes
// their floor position (x, z) and yaw back to the transform after each step;
// kinematic bodies are moved by their owner (MovePosition, MoveRotation or the
// transform) and push dynamic bodies without being pushed. The height axis is
// not simulated: the object's height is left as it is, velocity has no
// height part, and useGravity is kept for code that reasons about the height
// (PhysicsWorld::gravity()). There is no floor friction; drag slows a body.
// Colliders on the object and its children (down to the next Rigidbody)
// belong to it. Mass is the body's own, not derived from collider sizes.
//
// A projectile fired with one Force of 2300 leaves at 2300 * 0.02 / mass
// units per second: with mass 2, 23 u/s. Speeds are capped at 100 u/s by the
// solver's limit of 2 units per 0.02 s step.
class Rigidbody : public Component {
  public:
    float mass() const { return _mass; }
    void SetMass(float mass);
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);

    bool isKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool use) { _useGravity = use; }
    // Keeps the yaw fixed under contacts; MoveRotation still turns it.
    bool freezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);
    // Swept collision for fast bodies (bullets) so they do not pass through thin walls.
    bool continuousCollision() const { return _continuous; }
    void SetContinuousCollision(bool continuous);

    // World velocity; the height part is always 0.
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    // Radians per second about +y (positive turns +z towards +x); x and z are 0.
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& angularVelocity);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    // Placement of the body now (teleporting setters; contacts do not see the jump).
    glm::vec3 position() const;
    glm::quat rotation() const;
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    // Moves a kinematic body to the target over the next physics step, pushing
    // what it meets; a dynamic body is placed there at the next step.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

  private:
    friend class PhysicsWorld;

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _isKinematic = false;
    bool _useGravity = true;
    bool _freezeRotation = false;
    bool _continuous = false;
    glm::vec3 _velocity{0.0f};  // held while not simulated
    float _angularSpeed = 0.0f;

    // Kept by PhysicsWorld while simulated.
    PhysicsWorld* _physics = nullptr;
    std::uint64_t _serial = 0;
    b2Body* _body = nullptr;
    std::optional<glm::vec3> _movePosition;
    std::optional<glm::quat> _moveRotation;
    glm::vec3 _syncedPosition{0.0f};  // transform as last read or written by the simulation
    glm::quat _syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine

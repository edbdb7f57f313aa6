#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsMaterial.h"

class b2Body;
class b2Fixture;

namespace engine {

class Footprint;
class PhysicsWorld;
class Rigidbody;

// Base of the collider components. A collider is simulated by its floor
// footprint (its volume seen from above, honouring the object's world scale
// and rotation). It belongs to the nearest Rigidbody on its object or a
// parent; without one it is static geometry, which follows its object when
// the object moves. It exists in the simulation while it is enabled and its
// object is active: disabling it leaves every trigger it was in, with the
// exits delivered at once.
class Collider : public Component {
  public:
    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);

    // Shared by reference: editing the material changes every collider using it.
    const std::shared_ptr<PhysicsMaterial>& sharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial> material);

    Rigidbody* attachedRigidbody() const { return _attached; }
    // Whether the collider is in the simulation now.
    bool IsSimulated() const { return _physics != nullptr; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    // Subclasses call this when a field that shapes the footprint changes.
    void ShapeChanged();

  private:
    friend class PhysicsWorld;

    // The outline through a matrix from this collider's local space to the
    // frame of the simulation body it is attached to.
    virtual void BuildFootprint(const glm::mat4& localToBody, Footprint& out) const = 0;

    bool _isTrigger = false;
    std::shared_ptr<PhysicsMaterial> _material;

    // Kept by PhysicsWorld while simulated.
    PhysicsWorld* _physics = nullptr;
    std::uint64_t _serial = 0;  // creation order; orders contacts and query results
    Rigidbody* _attached = nullptr;
    b2Body* _staticBody = nullptr;  // own static body when no Rigidbody holds it
    std::vector<b2Fixture*> _fixtures;
    glm::mat4 _worldMatrix{1.0f};  // object's world matrix when the fixtures were placed
    glm::mat4 _shapeMatrix{1.0f};  // local-to-body matrix the footprint was built with
    int _layer = 0;
    PhysicsMaterial _appliedMaterial;
};

}  // namespace engine

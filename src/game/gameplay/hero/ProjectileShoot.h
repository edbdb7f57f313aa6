#pragma once

#include <string>

#include <glm/vec3.hpp>
#include "engine/core/Component.h"

#include "engine/core/Object.h"

namespace engine {
class Rigidbody;
}

namespace duskveil {

// The hero's visual projectile: flies by its body, sweeps a disc ahead each physics step and
// bursts into its impact effect at the first thing it meets. It never hurts anyone; the hero's
// damage comes from the attack clip's events.
class ProjectileShoot : public engine::Component {
  public:
    static constexpr float kTrailLifetime = 3.0f;
    static constexpr float kImpactLifetime = 3.5f;
    static constexpr float kMuzzleLifetime = 1.5f;
    static constexpr float kDetachedLifetime = 2.0f;

    // Effect templates by resource path; empty for none.
    std::string impactParticle;
    std::string projectileParticle;
    std::string muzzleParticle;
    float colliderRadius = 1.0f;
    float collideOffset = 0.15f;
    int hitMask = -1;  // layers the sweep meets

    bool IsInitialized() const { return _initialized; }

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void Impact(const glm::vec3& point, const glm::vec3& normal);

    engine::Ref<engine::Rigidbody> _body;
    engine::Ref<engine::GameObject> _trail;
    bool _initialized = false;
};

}  // namespace duskveil

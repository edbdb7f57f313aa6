/*
 * Flies a projectile that finds its hits by sweeping ahead instead of waiting for a contact. Start
 * dresses it with a trail and a muzzle flash, FixedUpdate turns it along its velocity and sweeps
 * the distance of one step, and the first hit goes to Impact, which spawns the burst, frees the
 * effects that must fade out and destroys the projectile.
 */
#include "game/gameplay/hero/ProjectileShoot.h"

#include <string>

#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace duskveil {

namespace {

// Gives null for an empty or unknown path, so each effect is optional and callers only test the
// result.
engine::GameObject* Spawn(engine::World& world, const std::string& path, engine::GameObject* parent) {
    return path.empty() || !world.resources().Has(path) ? nullptr : world.Instantiate(path, parent);
}

}  // namespace

void ProjectileShoot::Start() {
    _body = gameObject().GetComponent<engine::Rigidbody>();
    if (engine::GameObject* trail = Spawn(world(), projectileParticle, &gameObject())) {
        trail->transform().SetPositionAndRotation(transform().position(), transform().rotation());
        _trail = trail;
    }
    // The flash gets no parent, so it stays at the muzzle while the projectile flies on.
    if (engine::GameObject* muzzle = Spawn(world(), muzzleParticle, nullptr)) {
        muzzle->transform().SetPositionAndRotation(transform().position(), transform().rotation());
        world().Destroy(*muzzle, kMuzzleLifetime);
    }
    _initialized = true;
}

void ProjectileShoot::FixedUpdate() {
    engine::Rigidbody* body = _body.Get();
    auto* physics = world().GetService<engine::PhysicsWorld>();
    if (!_initialized || body == nullptr || physics == nullptr) {
        return;
    }
    const float step = world().time().fixedDeltaTime;
    const glm::vec3 velocity = body->velocity();
    const float speed = glm::length(velocity);
    // A body at rest has no direction: normalizing a zero velocity would give NaN.
    if (speed <= 0.0f) {
        return;
    }
    transform().SetRotation(engine::math::LookRotation(velocity));
    glm::vec3 dir = velocity;
    // Gravity bends only the direction, towards where the coming step will carry the body; the
    // length still comes from the present speed. At speed 40 and a step of 0.02 the sweep is 0.8
    // long.
    if (body->useGravity()) {
        dir += physics->gravity() * step;
    }
    dir = glm::normalize(dir);
    engine::RaycastHit hit;
    if (physics->SphereCast(transform().position(), colliderRadius, dir, speed * step, hitMask, &hit,
                            engine::QueryTriggers::Ignore)) {
        Impact(hit.point, hit.normal);
    }
}

void ProjectileShoot::Impact(const glm::vec3& point, const glm::vec3& normal) {
    // Lifted off the surface along the normal, so that the burst does not sit inside what was hit.
    const glm::vec3 at = point + normal * collideOffset;
    transform().SetPosition(at);
    if (engine::GameObject* impact = Spawn(world(), impactParticle, nullptr)) {
        // The rotation that takes +y onto the normal: on flat ground it is no turn at all, on a
        // wall the effect's up axis points out of the wall.
        const glm::quat turn = glm::quat(glm::vec3(0.0f, 1.0f, 0.0f), glm::normalize(normal));
        impact->transform().SetPositionAndRotation(at, turn);
        world().Destroy(*impact, kImpactLifetime);
    }
    // Effects riding on the projectile outlive it so that their particles fade out; the first
    // one named as a trail goes with the trail's own lifetime.
    bool keptTrail = false;
    for (engine::ParticleSystem* effect :
         gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        engine::GameObject& owner = effect->gameObject();
        // An effect on the projectile's own object cannot be detached from it and goes with it
        // below.
        if (&owner == &gameObject()) {
            continue;
        }
        if (!keptTrail && owner.name().find("Trail") != std::string::npos) {
            keptTrail = true;
            continue;
        }
        owner.SetParent(nullptr);
        world().Destroy(owner, kDetachedLifetime);
    }
    if (engine::GameObject* trail = _trail.Get()) {
        trail->SetParent(nullptr);
        world().Destroy(*trail, kTrailLifetime);
    }
    // Should another physics step come before the object is gone, FixedUpdate returns at its guard
    // and there is no second burst.
    _initialized = false;
    world().Destroy(gameObject());
}

}  // namespace duskveil

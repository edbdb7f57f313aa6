#include "game/gameplay/hero/HeroTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/flow/GameLayers.h"
#include "game/gameplay/hero/Bullet.h"
#include "game/gameplay/hero/ProjectileShoot.h"
#include "game/gameplay/looks/LevelObjectLooks.h"

namespace duskveil {

namespace {

// Flown by its body (one push of 2300 leaves at 23 u/s); what it meets only stops it.
void BuildProjectile(engine::GameObject& root) {
    root.SetLayer(GameLayers::Bullets);
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(2.0f);
    body.SetUseGravity(false);
    body.SetContinuousCollision(true);
    auto& shot = root.AddComponent<ProjectileShoot>();
    shot.colliderRadius = 0.05f;
    shot.hitMask = GameLayers::SightBlockersMask | engine::LayerBit(GameLayers::Enemy);
}

// Moved by the bullet system along its up axis; its trigger records the first solid thing it
// touches.
void BuildEnemyBullet(engine::GameObject& root) {
    root.SetLayer(GameLayers::Bullets);
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    auto& collider = root.AddComponent<engine::SphereCollider>();
    collider.SetRadius(0.08f);
    collider.SetTrigger(true);
    auto& bullet = root.AddComponent<Bullet>();
    bullet.damage = 1;
    bullet.speed = 9.0f;
}

// A box the hero hides in: pushed about by whoever bumps into it, never falling over.
void BuildHideBox(engine::GameObject& root) {
    BuildHideBoxLook(root);
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(4.0f);
    body.SetUseGravity(false);
    body.SetFreezeRotation(true);
    body.SetDrag(8.0f);
    auto& box = root.AddComponent<engine::BoxCollider>();
    box.SetSize({0.9f, 0.8f, 0.9f});
    box.SetCenter({0.0f, 0.4f, 0.0f});
}

}  // namespace

void RegisterHeroTemplates(engine::World& world) {
    for (const char* path : {kAkBulletPath, kUziBulletPath, kPistolBulletPath}) {
        world.resources().Register(path, BuildProjectile);
    }
    world.resources().Register(kEnemyBulletPath, BuildEnemyBullet);
    world.resources().Register(kHideBoxPath, BuildHideBox);
}

}  // namespace duskveil

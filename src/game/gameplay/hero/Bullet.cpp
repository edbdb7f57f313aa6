#include "game/gameplay/hero/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/gameplay/enemies/Health.h"
#include "game/gameplay/hero/HeroController.h"

namespace duskveil {

glm::quat Bullet::AimRotation(const glm::vec3& aim) {
    // The bullet flies along its up axis: tip the look rotation forward by a quarter turn.
    const glm::vec3 flat(aim.x, 0.0f, aim.z);
    const glm::quat look = engine::math::LookRotation(flat);
    return look * glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
}

void Bullet::OnTriggerEnter(engine::Collider& other) {
    if (!other.isTrigger()) {
        Hit(other.gameObject());
    }
}

void Bullet::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.collider != nullptr) {
        Hit(collision.collider->gameObject());
    }
}

void Bullet::Hit(engine::GameObject& other) {
    if (HasCollision) {
        return;
    }
    // The character's parts (capsule on a child) report through the body's object.
    VictimHealth = other.GetComponentInParent<Health>();
    CollidedWithPlayer = other.GetComponentInParent<HeroController>() != nullptr;
    HasCollision = true;
}

}  // namespace duskveil

#include "game/gameplay/hero/HeroNewMovement.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ecs/Injector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/frame/Game.h"
#include "game/frame/Menu.h"
#include "game/gameplay/hero/HeroAnimProps.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/services/AppSoundPlayer.h"
#include "game/ui/screens/TouchStickController.h"

namespace duskveil {

void HeroNewMovement::Awake() {
    _hero = gameObject().GetComponent<HeroController>();
}

TouchStickController* HeroNewMovement::TouchStick() {
    if (_stick == nullptr && !_stickLookedUp) {
        _stickLookedUp = true;
        engine::ecs::Injector* injector = engine::ecs::Injector::Global();
        Game* game = injector != nullptr ? injector->Resolve<Game>() : nullptr;
        Menu* menu = game != nullptr ? game->MenuScenario() : nullptr;
        if (menu != nullptr && menu->ContainsController<TouchStickController>()) {
            _stick = menu->GetController<TouchStickController>();
        }
    }
    return _stick;
}

void HeroNewMovement::Update() {
    HeroController* hero = _hero.Get();
    if (hero == nullptr || hero->RigidBody.Get() == nullptr || !hero->IsInitialized()) {
        return;
    }
    TouchStickController* stick = TouchStick();
    hero->InputAxis = stick != nullptr ? stick->Axis() : glm::vec2(0.0f);

    const std::optional<HeroState> state = hero->State();
    if (!state.has_value()) {
        return;
    }
    switch (*state) {
        case HeroState::IN_MENU:
        case HeroState::PRE_LEVEL_INTRO_LIFT_ANIM:
        case HeroState::LEVEL_END_MENU:
        case HeroState::LEVEL_FAILED_MENU:
            Stop(*hero);
            break;
        case HeroState::INPUT_MOVING:
            Steer(*hero);
            break;
        case HeroState::IN_SHOP:
        case HeroState::ATTACK_ANIM:
            break;
    }
    if (AppSoundPlayer* sounds = AppSoundPlayer::Current()) {
        sounds->PlayWalkSoundBool(hero->WasMoveInput());
    }
}

void HeroNewMovement::Stop(HeroController& hero) {
    hero.InputAxis.x = 0.0f;
    hero.RigidBody->SetVelocity(glm::vec3(0.0f));
    hero.SetWasMoveInput(false);
}

glm::vec3 HeroNewMovement::FloorDirection(const glm::quat& cameraRotation, glm::vec2 axis) {
    // The stick steers in the camera's frame laid flat on the floor: its right is the camera's
    // right, its up the camera's forward, each flattened and made a unit again. Flattening
    // alone would keep only the cosine of the camera's tilt in "up", so walking up the screen
    // would be slower than walking across it (and diagonals would lean sideways). A camera
    // that looks straight down has no forward on the floor; its up takes that part.
    const float deflection = std::min(glm::length(axis), 1.0f);
    if (deflection <= 0.0f) {
        return glm::vec3(0.0f);
    }
    const auto flat = [](glm::vec3 v) { return glm::vec3(v.x, 0.0f, v.z); };
    glm::vec3 right = flat(cameraRotation * glm::vec3(1.0f, 0.0f, 0.0f));
    glm::vec3 forward = flat(cameraRotation * glm::vec3(0.0f, 0.0f, 1.0f));
    if (glm::length(forward) < kMinFloorLength) {
        forward = flat(cameraRotation * glm::vec3(0.0f, 1.0f, 0.0f));
    }
    if (glm::length(right) < kMinFloorLength || glm::length(forward) < kMinFloorLength) {
        return glm::vec3(0.0f);
    }
    const glm::vec3 direction = glm::normalize(right) * axis.x + glm::normalize(forward) * axis.y;
    const float length = glm::length(direction);
    return length < kMinFloorLength ? glm::vec3(0.0f) : direction / length * deflection;
}

void HeroNewMovement::Steer(HeroController& hero) {
    engine::Rigidbody& body = *hero.RigidBody;
    engine::Animator* animator = hero.Animator.Get();
    engine::Camera* camera = hero.mainCamera.Get();
    if (camera == nullptr) {
        camera = engine::Camera::FindMain(world());
        hero.mainCamera = camera;
    }
    const glm::quat view =
        camera != nullptr ? camera->transform().rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);

    const glm::vec3 direction = FloorDirection(view, hero.InputAxis);
    const bool moving = direction != glm::vec3(0.0f);
    if (animator != nullptr) {
        animator->SetBool(HeroAnimProps::IS_WALKING, moving);
    }
    if (moving != hero.prevInput) {
        hero.SetWasMoveInput(moving);
        hero.prevInput = moving;
    }
    const float speedScale = hero.MoveSpeed > 0.0f ? hero.CurrentMoveSpeed / hero.MoveSpeed : 1.0f;
    body.SetVelocity(direction * (kSpeed * speedScale));

    const glm::vec3 local = glm::inverse(body.rotation()) * direction;
    float angle = glm::degrees(std::atan2(local.x, local.z));
    if (!moving) {
        angle *= (1.01f - std::abs(angle) / 180.0f) * hero.stationaryTurnSpeedMlp;
    }
    // A fraction turnSpeed × frame time of the remaining angle each frame, taken as the exact
    // decay that fraction approximates: the same turn in the same time at any frame rate, and a
    // long frame (1/5 s and more) never swings the hero past the direction it turns to.
    const float share = 1.0f - std::exp(-world().time().deltaTime * hero.turnSpeed);
    const float turn = angle * share;
    if (turn != 0.0f) {
        body.SetRotation(body.rotation() * glm::angleAxis(glm::radians(turn), glm::vec3(0.0f, 1.0f, 0.0f)));
    }
    if (animator != nullptr) {
        animator->SetSpeed(hero.WasMoveInput() ? glm::length(hero.InputAxis) : 1.0f);
    }
}

void HeroNewMovement::FixedUpdate() {
    // The hide-in-box ability advances here while the hero may move; the hero has none yet.
}

}  // namespace duskveil

/*
 * Follows the hero from a fixed angle, smoothly, and far enough back to show the floor on both
 * sides of him. Each fixed step works out a distance and a target point, eases the follow position
 * towards it, and then shifts the result so that less empty space shows below the level's near
 * edge. The follow position and the shifted one are kept apart: smoothing and the saved rotation
 * use the first, and only the camera gets the second. The rotation is worked out when a level
 * starts or the camera snaps, and is reused in between.
 */
#include "game/gameplay/level_objects/NewCameraController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/flow/BaseLevel.h"
#include "game/flow/GameController.h"
#include "game/gameplay/hero/HeroController.h"

namespace duskveil {

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime) {
    // Keeps the division below from failing when the smoothing time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 change = current - target;
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

void NewCameraController::SetGameController(GameController* controller) {
    // Drops the old subscription first, so that one controller at most calls back. A _levelStarted
    // of 0 means there is no subscription.
    if (GameController* old = _gameController.Get(); old != nullptr && _levelStarted != 0) {
        old->OnLevelStarted.Unsubscribe(_levelStarted);
        _levelStarted = 0;
    }
    _gameController = controller;
    // While disabled, only the controller is remembered; OnEnable calls this method again with it
    // and subscribes then. The callback holds a Ref instead of a bare pointer, so it does nothing
    // once the camera controller is gone.
    if (controller != nullptr && IsActiveAndEnabled()) {
        engine::Ref<NewCameraController> self(this);
        _levelStarted = controller->OnLevelStarted.Subscribe([self](int level) {
            if (NewCameraController* camera = self.Get()) {
                camera->OnLevelStarted(level);
            }
        });
    }
}

void NewCameraController::SetHero(HeroController* hero) { _hero = hero; }

void NewCameraController::SetCamera(engine::Transform* cameraTransform) {
    _camera = cameraTransform == nullptr ? nullptr : &cameraTransform->gameObject();
}

engine::Transform* NewCameraController::CamTransform() const {
    engine::GameObject* camera = _camera.Get();
    return camera == nullptr ? nullptr : &camera->transform();
}

glm::quat NewCameraController::GetCameraRotation() const {
    engine::Transform* cam = CamTransform();
    return cam == nullptr ? glm::quat(1, 0, 0, 0) : cam->rotation();
}

void NewCameraController::OnEnable() { SetGameController(_gameController.Get()); }

void NewCameraController::OnDisable() {
    if (GameController* controller = _gameController.Get(); controller != nullptr && _levelStarted != 0) {
        controller->OnLevelStarted.Unsubscribe(_levelStarted);
    }
    // Cleared even when the controller no longer exists, so that the next OnEnable does not try to
    // unsubscribe with an old handle.
    _levelStarted = 0;
}

void NewCameraController::OnLevelStarted(int level) {
    (void)level;
    UpdateCameraSavedRotation();
}

// Takes the hero's present heading as the base yaw and fixes the view direction from it on. It
// reads _camWatchHeroPos, so that must be up to date before the call.
void NewCameraController::UpdateCameraSavedRotation() {
    HeroController* hero = _hero.Get();
    if (hero == nullptr || CamTransform() == nullptr) {
        return;
    }
    _moveCameraOffset = glm::vec3(0.0f);
    _baseYRot = hero->transform().eulerAngles().y;
    // From the follow position, not from where KeepLevelInView moved the camera to: the view
    // keeps its tilt wherever in the level the hero starts.
    _toRotation =
        engine::math::LookRotation(hero->transform().position() - _camWatchHeroPos + CameraLookAtOffset);
}

void NewCameraController::FixedUpdate() { UpdateCamera(); }

void NewCameraController::UpdateCamera() {
    GameController* controller = _gameController.Get();
    HeroController* hero = _hero.Get();
    engine::Transform* cam = CamTransform();
    if (controller == nullptr || hero == nullptr || cam == nullptr) {
        return;
    }
    _camDist = std::max(StartCameraDist, DistanceShowingSides());
    const glm::vec2 input = hero->InputAxis;
    // Input shorter than 0.1 (0.01 squared) is ignored and the last look-ahead offset stays, so
    // the view does not swing back when the hero stops.
    if (glm::dot(input, input) > 0.01f) {
        // The view leads the hero by 0.9 at full forward input and 0.5 at full sideways input. The
        // direction is flattened against the hero's up axis, which shortens it, so it is
        // normalised and given its length m again.
        const glm::vec3 v(input.x * 0.5f, 0.0f, input.y * 0.9f);
        const float m = glm::length(v);
        glm::vec3 dir = transform().rotation() * (v / m);
        const glm::vec3 up = hero->transform().up();
        dir -= up * glm::dot(dir, up);
        if (glm::length(dir) > 1e-5f) {
            _moveCameraOffset = glm::normalize(dir) * m;
        }
    }
    // Backs off by _camDist along the pitch and yaw. The yaw starts from the saved _baseYRot and
    // not the hero's current heading, so turning him does not swing the camera round.
    const glm::vec3 target = hero->transform().position() +
                             engine::math::EulerDegrees(mouseY, _baseYRot + mouseX, 0.0f) * glm::vec3(0, 0, -_camDist) +
                             _moveCameraOffset;
    // TeleportCamera is a request for one jump and is cleared once served, while the
    // EquipmnetChoose state snaps on each step. The velocity is zeroed so that smoothing does not
    // resume with speed from before the jump.
    const bool snap = hero->TeleportCamera || controller->State() == GameState::EquipmnetChoose;
    if (snap) {
        hero->TeleportCamera = false;
        _camWatchHeroPos = target;
        _velocity = glm::vec3(0.0f);
        cam->SetPosition(target);
        UpdateCameraSavedRotation();
    } else {
        _camWatchHeroPos =
            SmoothDamp(_camWatchHeroPos, target, _velocity, smoothing, world().time().fixedDeltaTime);
    }
    cam->SetRotation(_toRotation);
    // The shifted position goes to the camera only. Stored in _camWatchHeroPos, the shift would
    // feed into the next step's smoothing.
    cam->SetPosition(KeepLevelInView(_camWatchHeroPos));
}

glm::vec3 NewCameraController::KeepLevelInView(const glm::vec3& position) const {
    GameController* controller = _gameController.Get();
    const BaseLevel* level = controller != nullptr ? controller->currentLevel() : nullptr;
    engine::GameObject* cameraObject = _camera.Get();
    const engine::Camera* lens =
        cameraObject != nullptr ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    HeroController* hero = _hero.Get();
    if (level == nullptr || level->FloorCorners().empty() || lens == nullptr || hero == nullptr) {
        return position;
    }
    // The ray along the bottom edge of the screen, and where it meets the floor.
    const float halfFov = glm::radians(lens->fieldOfView() * 0.5f);
    const glm::vec3 bottomRay = _toRotation * glm::normalize(glm::vec3(0.0f, -std::tan(halfFov), 1.0f));
    const glm::vec3 floorAhead = engine::math::Flat(_toRotation * glm::vec3(0.0f, 0.0f, 1.0f));
    const float floorY = hero->transform().position().y;
    // A bottom ray that does not point down never meets the floor, and a view straight down has no
    // direction ahead. Both would break the divisions below, so the position is left alone.
    if (bottomRay.y >= -1e-4f || glm::length(floorAhead) < 1e-4f) {
        return position;
    }
    const glm::vec3 ahead = glm::normalize(floorAhead);
    // The floor shows from where the bottom ray passes over the top of the near wall.
    const float wallTop = floorY + level->EdgeHeight();
    const glm::vec3 landing = position + bottomRay * ((wallTop - position.y) / bottomRay.y);
    float nearEdge = glm::dot(level->FloorCorners().front(), ahead);
    for (const glm::vec3& corner : level->FloorCorners()) {
        nearEdge = std::min(nearEdge, glm::dot(corner, ahead));
    }
    // How far the bottom of the screen falls short of the level. If the nearest corner lies at 0
    // along the view and the ray lands at -2, the camera would have to move 2 ahead; zero or less
    // needs no move.
    const float shortBy = nearEdge - glm::dot(landing, ahead);
    if (shortBy <= 0.0f) {
        return position;
    }
    // The ray through the lowest place the hero may take on screen; moving on by more than
    // the way from where it meets the floor to the hero would push him below it.
    const float lowest = std::clamp(LowestHeroOnScreen, 0.0f, 0.5f) * 2.0f - 1.0f;
    const glm::vec3 lowRay = _toRotation * glm::normalize(glm::vec3(0.0f, std::tan(halfFov) * lowest, 1.0f));
    float allowed = 0.0f;
    if (lowRay.y < -1e-4f) {
        const glm::vec3 lowLanding = position + lowRay * ((floorY - position.y) / lowRay.y);
        allowed = std::max(0.0f, glm::dot(hero->transform().position() - lowLanding, ahead));
    }
    // Keeping the hero in sight comes first. If he is already at or below his lowest place,
    // allowed is 0 and the camera stays.
    return position + ahead * std::min(shortBy, allowed);
}

float NewCameraController::SideReach() const {
    GameController* controller = _gameController.Get();
    const BaseLevel* level = controller != nullptr ? controller->currentLevel() : nullptr;
    const float sight = level != nullptr ? level->FarthestSight() : 0.0f;
    // Without a level the sight counts as 0, and the larger of MinSideReach and SightMargin is
    // used.
    return std::max(MinSideReach, sight + SightMargin);
}

float NewCameraController::DistanceShowingSides() const {
    engine::GameObject* cameraObject = _camera.Get();
    const engine::Camera* lens =
        cameraObject != nullptr ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    const auto* screen = world().GetService<engine::Screen>();
    if (lens == nullptr || screen == nullptr) {
        // With 0, UpdateCamera falls back on StartCameraDist, the larger of the two.
        return 0.0f;
    }
    // The floor beside the hero lies as deep in the view as the hero: there the screen is
    // depth x tan(half the field of view) x aspect wide to each side. The depth depends on the
    // view's tilt, which depends on the distance; three rounds settle it.
    const float halfWidthPerDepth = std::tan(glm::radians(lens->fieldOfView() * 0.5f)) * screen->aspect();
    if (halfWidthPerDepth <= 1e-4f) {
        return 0.0f;
    }
    const glm::vec3 towardsHero =
        engine::math::EulerDegrees(mouseY, _baseYRot + mouseX, 0.0f) * glm::vec3(0.0f, 0.0f, 1.0f);
    const float reach = SideReach();
    // The first guess takes the hero to be in the centre of the view, where depth equals distance.
    // Each round then divides by the cosine between the line to the hero and the view direction: a
    // cosine of 0.9 turns 10 into about 11.1. The floor of 0.1 keeps a steep angle from sending
    // the distance towards infinity.
    float distance = reach / halfWidthPerDepth;
    for (int round = 0; round < 3; ++round) {
        const glm::vec3 view = glm::normalize(towardsHero * distance + CameraLookAtOffset);
        distance = reach / (halfWidthPerDepth * std::max(0.1f, glm::dot(towardsHero, view)));
    }
    return distance;
}

}  // namespace duskveil

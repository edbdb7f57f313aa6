#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace duskveil {

class GameController;
class HeroController;

// Keeps the main camera behind the hero at a fixed distance, smoothed, pushed a
// little towards the player's input. Its rotation is fixed at each level start
// (and at each snap), so the stick's steering frame never turns during play.
//
// Two framing rules beside the Part's follow:
// - Far enough back that the floor shows SideReach() units to either side of the
//   hero (the level's farthest cone plus a margin), whatever the screen's shape:
//   a guard is on screen before his cone can reach the hero. On a narrow phone
//   that is further back than StartCameraDist.
// - A hero near the edge of the level nearest the camera would leave the bottom
//   of the screen showing its near wall and what lies outside; there the camera
//   moves on (KeepLevelInView) until the floor shows down to the bottom of the
//   screen, over the top of the near wall, but never
//   so far that the hero sinks below LowestHeroOnScreen, where the stick and the
//   attack button are.
class NewCameraController : public engine::Component {
public:
    float smoothing = 1.0f;
    float mouseX = 0.0f;  // extra yaw of the orbit, degrees
    float mouseY = 0.0f;  // extra pitch of the orbit, degrees
    float StartCameraDist = 5.4f;
    glm::vec3 CameraLookAtOffset{0.0f, 0.8f, 0.0f};
    // Units of floor shown beyond the level's farthest cone, to each side of the hero. Enough
    // that the cone's reach stays on screen when KeepLevelInView moves the camera on, which
    // narrows the view at the hero by up to a tenth.
    float SightMargin = 1.0f;
    // Units shown to each side at the least (a level of short cones, or none).
    float MinSideReach = 4.0f;
    // The lowest the hero's feet go on screen, as a fraction of its height from the bottom.
    float LowestHeroOnScreen = 0.22f;

    void SetGameController(GameController* controller);
    void SetHero(HeroController* hero);
    void SetCamera(engine::Transform* cameraTransform);

    engine::Transform* CamTransform() const;
    glm::quat GetCameraRotation() const;
    void UpdateCameraSavedRotation();
    void UpdateCamera();
    // The camera position nearest `position` (along the view's floor direction) whose bottom
    // screen edge does not reach past the near edge of the level's floor.
    glm::vec3 KeepLevelInView(const glm::vec3& position) const;
    // Units of floor to keep on screen to either side of the hero in this level.
    float SideReach() const;
    // The distance behind the hero at which the screen shows SideReach() to either side.
    float DistanceShowingSides() const;

    const glm::vec3& camWatchHeroPos() const { return _camWatchHeroPos; }
    const glm::vec3& moveCameraOffset() const { return _moveCameraOffset; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void OnLevelStarted(int level);

    engine::Ref<GameController> _gameController;
    engine::Ref<HeroController> _hero;
    engine::Ref<engine::GameObject> _camera;
    engine::SubscriptionId _levelStarted = 0;
    glm::vec3 _camWatchHeroPos{0.0f};
    glm::vec3 _velocity{0.0f};
    glm::quat _toRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _baseYRot = 0.0f;
    glm::vec3 _moveCameraOffset{0.0f};
    float _camDist = 5.4f;
};

// Critically damped approach of a value to a target over about smoothTime
// seconds, keeping its velocity between calls.
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime);

}  // namespace duskveil

#pragma once

#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/flow/RavekLevelType.h"

namespace engine {
class Transform;
}

namespace duskveil {

// The root component of every level scene (on the object named "Level"); the game controller
// looks for it when a level has loaded. The markers are plain objects whose transforms carry a
// placement; they are deactivated as soon as the component exists, so they are never seen.
class BaseLevel : public engine::Component {
  public:
    RavekLevelType Type = RavekLevelType::BASIC;

    engine::Transform* HeroSpawnTransform() const;
    engine::Transform* StartLevelCameraTransform() const;
    void SetHeroSpawnTransform(engine::GameObject* marker);
    void SetStartLevelCameraTransform(engine::GameObject* marker);

    // The corners of the level's floor rectangles on the ground, as the level was built: what
    // the camera keeps on screen. Empty when the level has no floor.
    const std::vector<glm::vec3>& FloorCorners() const { return _floorCorners; }
    void SetFloorCorners(std::vector<glm::vec3> corners) { _floorCorners = std::move(corners); }
    // The height of the walls round the floor (0 without walls): a camera looking over the near
    // wall sees the floor only beyond the wall's top.
    float EdgeHeight() const { return _edgeHeight; }
    void SetEdgeHeight(float height) { _edgeHeight = height; }

    // The reach of the level's farthest-seeing vision cone, in units (0 without guards): how much
    // of the floor round the hero the camera shows, so that a guard is on screen before his
    // cone can reach the hero.
    float FarthestSight() const { return _farthestSight; }
    void SetFarthestSight(float units) { _farthestSight = units; }

  protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }

  private:
    engine::Ref<engine::GameObject> _heroSpawn;
    engine::Ref<engine::GameObject> _startCamera;
    std::vector<glm::vec3> _floorCorners;
    float _farthestSight = 0.0f;
    float _edgeHeight = 0.0f;
};

}  // namespace duskveil

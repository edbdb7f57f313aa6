#pragma once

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

  protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }

  private:
    engine::Ref<engine::GameObject> _heroSpawn;
    engine::Ref<engine::GameObject> _startCamera;
};

}  // namespace duskveil

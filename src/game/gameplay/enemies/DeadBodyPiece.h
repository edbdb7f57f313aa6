#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/gameplay/enemies/StartPosData.h"

namespace engine {
class Rigidbody;
}

namespace duskveil {

// What enemy and hero bodies share: their physics bodies, put to sleep in the cache and woken,
// from the template's pose, when the body is used.
class DeadBodyPiece : public engine::Component {
  public:
    struct BodyPose {
        engine::Ref<engine::Rigidbody> body;
        StartPosData start;
    };

    const std::vector<BodyPose>& RigidBodies() const { return _bodies; }

    // Non-kinematic, back at the recorded pose, still.
    void OnRenderFromCache();
    // Kinematic, back at the recorded pose, still; bodies gone meanwhile are skipped.
    void OnResetToCache();

  protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }

  private:
    void Restore(bool kinematic);

    std::vector<BodyPose> _bodies;
};

}  // namespace duskveil

#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/TweenHandle.h"

namespace duskveil {

// An arrow over the hero that turns to the angle the game controller publishes
// (BattleSessionData.ArrowAngle: the heading from the nearest living enemy to the hero). Its
// model points along its local -z, so turning it to that heading points it at the enemy.
// Changes smaller than RotatePrecision are ignored.
class ArrowController : public engine::Component {
  public:
    static constexpr float kTurnDuration = 0.3f;

    float RotatePrecision = 2.0f;

    void OnAngleChanged(float angle);
    float lastAngleUdpated() const { return _lastAngleUdpated; }
    const glm::vec3& startRotation() const { return _startRotation; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    glm::vec3 _startRotation{0.0f};
    float _lastAngleUdpated = 0.0f;
    bool _turned = false;
    glm::quat _heading{1.0f, 0.0f, 0.0f, 0.0f};
    engine::TweenHandle _tween;
    engine::SubscriptionId _angle = 0;
};

}  // namespace duskveil

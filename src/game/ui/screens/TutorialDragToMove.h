#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "game/ui/toolkit/UIElement.h"

namespace engine {
class GameObject;
}

namespace duskveil {

// The "drag to move" hint: a hand that glides between way points as a finger dragging the
// stick would. The hand steers towards its current point (desired velocity towards it, steering
// capped and divided by the mass, velocity capped) and takes the next point, round and round,
// when it comes within arriveDistance. The caps act on each component from above only, as the
// designers tuned the motion with them.
class TutorialDragToMove : public UIElement {
  public:
    engine::Ref<engine::GameObject> handPivot;
    std::vector<glm::vec2> wayPoints;  // in the hint's own space
    float maxVelocity = 12.0f;
    float maxForce = 12.0f;
    float maxSpeed = 12.0f;
    float mass = 2.0f;
    float arriveDistance = 50.0f;

    // One step of the motion (the frame's update; public for the tests of the steering).
    void Step(float deltaTime);

    glm::vec2 Velocity() const { return _velocity; }
    int PointIndex() const { return _index; }
    glm::vec2 CurrentPoint() const { return _currentPoint; }

  protected:
    void Awake() override;
    void Update() override;
    bool WantsUpdates() const override { return true; }

  private:
    glm::vec2 _currentPoint{0.0f};
    int _index = 0;
    glm::vec2 _velocity{0.0f};
};

}  // namespace duskveil

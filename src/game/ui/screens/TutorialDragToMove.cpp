/*
 * Moves the hint's hand with a simple steering motion, advanced once per update through Step. The
 * velocity carries over from step to step, so the hand eases into a new direction instead of
 * turning at once.
 */
#include "game/ui/screens/TutorialDragToMove.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace duskveil {

void TutorialDragToMove::Awake() {
    UIElement::Awake();
    _index = 0;
    _currentPoint = wayPoints.empty() ? glm::vec2(0.0f) : wayPoints.front();
}

void TutorialDragToMove::Update() {
    Step(world().time().deltaTime);
}

void TutorialDragToMove::Step(float deltaTime) {
    engine::GameObject* hand = handPivot.Get();
    if (hand == nullptr || wayPoints.empty()) {
        return;
    }
    engine::Transform& t = hand->transform();
    const glm::vec2 position(t.localPosition());
    const glm::vec2 toPoint = _currentPoint - position;
    const float distance = glm::length(toPoint);
    // A hand exactly on its point has no direction; the check avoids a division by zero.
    const glm::vec2 desired = distance > 0.0f ? toPoint / distance * maxVelocity : glm::vec2(0.0f);
    // With the hint template's values, at rest 340 units left of the point and a step of 0.01 s:
    // desired 520, steering 520 / 0.3 = 1733, new velocity about 17.3.
    glm::vec2 steering = glm::min(desired - _velocity, glm::vec2(maxForce)) / mass;
    _velocity = glm::min(_velocity + steering * deltaTime, glm::vec2(maxSpeed));
    const glm::vec2 moved = position + _velocity * deltaTime;
    t.SetLocalPosition({moved, t.localPosition().z});
    if (glm::length(_currentPoint - moved) < arriveDistance) {
        // Wraps after the last point: with two points the index runs 0, 1, 0.
        _index = (_index + 1) % static_cast<int>(wayPoints.size());
        _currentPoint = wayPoints[static_cast<std::size_t>(_index)];
    }
}

}  // namespace duskveil

#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TweenHandle.h"

namespace engine {

class Transform;
class TweenManager;

// Tweens of a scene object's placement. Each takes the object as its target,
// so destroying the object stops the tween before it touches a dead transform.
TweenHandle TweenPosition(TweenManager& tweens, Transform& transform, glm::vec3 to, float duration);
TweenHandle TweenLocalPosition(TweenManager& tweens, Transform& transform, glm::vec3 to, float duration);
TweenHandle TweenScale(TweenManager& tweens, Transform& transform, glm::vec3 to,
                       float duration);  // local scale
TweenHandle TweenRotation(TweenManager& tweens, Transform& transform, glm::quat to, float duration);
TweenHandle TweenEuler(TweenManager& tweens, Transform& transform, glm::vec3 degrees, float duration);
TweenHandle TweenLocalEuler(TweenManager& tweens, Transform& transform, glm::vec3 degrees, float duration);
// Turns the object to look at a world point (seen from where it stands now).
TweenHandle TweenLookAt(TweenManager& tweens, Transform& transform, glm::vec3 worldPoint, float duration);

}  // namespace engine

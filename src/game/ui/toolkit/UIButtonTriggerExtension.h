/*
 * Declares one-call tweens for a button's alpha, position and scale, each in two forms. The short
 * form takes only the end value, the longer one the start value as well, and both return a handle
 * with which the caller can control the tween.
 */
#pragma once

#include <glm/vec3.hpp>

#include "engine/tween/TweenHandle.h"

namespace duskveil {
class UIButtonTrigger;
}

namespace duskveil {

// Tweens of a button; alpha goes through the button's Alpha property.
class UIButtonTriggerExtension {
  public:
    static engine::TweenHandle DoAlpha(UIButtonTrigger& aTarget, float aAlpha, float aDuration);
    static engine::TweenHandle DoAlpha(UIButtonTrigger& aTarget, float aFromAlpha, float aToAlpha,
                                       float aDuration);
    // Positions are those of the button's transform; its widget is not consulted.
    static engine::TweenHandle DoPosition(UIButtonTrigger& aTarget, glm::vec3 aPosition, float aDuration);
    static engine::TweenHandle DoPosition(UIButtonTrigger& aTarget, glm::vec3 aFromPosition,
                                          glm::vec3 aToPosition, float aDuration);
    static engine::TweenHandle DoScale(UIButtonTrigger& aTarget, glm::vec3 aScale, float aDuration);
    static engine::TweenHandle DoScale(UIButtonTrigger& aTarget, glm::vec3 aFromScale, glm::vec3 aToScale,
                                       float aDuration);
};

}  // namespace duskveil

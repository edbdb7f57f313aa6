/*
 * Declares alpha, position and scale tweens for a sprite, each as a pair of overloads: one takes
 * only the end value, the other takes both ends. Calls return an engine::TweenHandle through which
 * the caller can go on working with the tween.
 */
#pragma once

#include <glm/vec3.hpp>

#include "engine/tween/TweenHandle.h"

namespace engine::ui {
// The forward declaration is enough because the sprite is only passed by reference here.
class Sprite;
}

namespace duskveil {

// Tweens of a sprite; alpha is the sprite's widget alpha.
class UISpriteExtension {
  public:
    static engine::TweenHandle DoAlpha(engine::ui::Sprite& aTarget, float aAlpha, float aDuration);
    static engine::TweenHandle DoAlpha(engine::ui::Sprite& aTarget, float aFromAlpha, float aToAlpha,
                                       float aDuration);
    static engine::TweenHandle DoPosition(engine::ui::Sprite& aTarget, glm::vec3 aPosition, float aDuration);
    static engine::TweenHandle DoPosition(engine::ui::Sprite& aTarget, glm::vec3 aFromPosition,
                                          glm::vec3 aToPosition, float aDuration);
    static engine::TweenHandle DoScale(engine::ui::Sprite& aTarget, glm::vec3 aScale, float aDuration);
    static engine::TweenHandle DoScale(engine::ui::Sprite& aTarget, glm::vec3 aFromScale, glm::vec3 aToScale,
                                       float aDuration);
};

}  // namespace duskveil

#pragma once

#include <glm/vec3.hpp>

#include "engine/tween/TweenHandle.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace duskveil {

// Tweens of a label; alpha is the label's widget alpha. The one-value DoScale
// takes a sprite: what screens pop next to a number is its icon, not the
// text. Scale a label itself with the from-to form.
class UILabelExtension {
  public:
    static engine::TweenHandle DoAlpha(engine::ui::Label& aTarget, float aAlpha, float aDuration);
    static engine::TweenHandle DoAlpha(engine::ui::Label& aTarget, float aFromAlpha, float aToAlpha,
                                       float aDuration);
    static engine::TweenHandle DoPosition(engine::ui::Label& aTarget, glm::vec3 aPosition, float aDuration);
    static engine::TweenHandle DoPosition(engine::ui::Label& aTarget, glm::vec3 aFromPosition,
                                          glm::vec3 aToPosition, float aDuration);
    static engine::TweenHandle DoScale(engine::ui::Sprite& aTarget, glm::vec3 aScale, float aDuration);
    static engine::TweenHandle DoScale(engine::ui::Label& aTarget, glm::vec3 aFromScale, glm::vec3 aToScale,
                                       float aDuration);
};

}  // namespace duskveil

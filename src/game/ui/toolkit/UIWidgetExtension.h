/*
 * Declares the alpha, position and scale tweens for a plain widget, as static functions that need
 * no instance. Each comes with and without an explicit start value.
 */
#pragma once

#include <glm/vec3.hpp>

#include "engine/tween/TweenHandle.h"

namespace engine::ui {
class Widget;
}

namespace duskveil {

// Tweens of any widget; alpha is the widget's own.
class UIWidgetExtension {
  public:
    static engine::TweenHandle DoAlpha(engine::ui::Widget& aTarget, float aAlpha, float aDuration);
    // Argument order matters: both alphas and the duration are floats, so swapped values still
    // compile.
    static engine::TweenHandle DoAlpha(engine::ui::Widget& aTarget, float aFromAlpha, float aToAlpha,
                                       float aDuration);
    static engine::TweenHandle DoPosition(engine::ui::Widget& aTarget, glm::vec3 aPosition, float aDuration);
    // Both positions are local to the widget's parent, not world positions.
    static engine::TweenHandle DoPosition(engine::ui::Widget& aTarget, glm::vec3 aFromPosition,
                                          glm::vec3 aToPosition, float aDuration);
    static engine::TweenHandle DoScale(engine::ui::Widget& aTarget, glm::vec3 aScale, float aDuration);
    static engine::TweenHandle DoScale(engine::ui::Widget& aTarget, glm::vec3 aFromScale, glm::vec3 aToScale,
                                       float aDuration);
};

}  // namespace duskveil

/*
 * Adapts a widget to the shared tween helpers. Alpha calls wrap the widget's alpha accessors in
 * lambdas and pass its world along, while position and scale calls forward its transform. No state
 * is kept here.
 */
#include "game/ui/toolkit/UIWidgetExtension.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Widget.h"
#include "game/ui/toolkit/UITween.h"

namespace duskveil {

engine::TweenHandle UIWidgetExtension::DoAlpha(engine::ui::Widget& aTarget, float aAlpha, float aDuration) {
    // The lambdas outlive this call, so they capture a plain pointer instead of the reference
    // parameter. Passing aTarget as the tween's target as well is what ties the tween to the
    // widget's lifetime; without that the pointer could dangle.
    engine::ui::Widget* target = &aTarget;
    return UITween::Alpha(
        aTarget.world(), aTarget, [target] { return target->alpha(); },
        [target](float a) { target->SetAlpha(a); }, aAlpha, aDuration);
}

engine::TweenHandle UIWidgetExtension::DoAlpha(engine::ui::Widget& aTarget, float aFromAlpha, float aToAlpha,
                                               float aDuration) {
    engine::ui::Widget* target = &aTarget;
    // Only a setter is passed, which selects the from/to overload of UITween::Alpha.
    return UITween::Alpha(
        aTarget.world(), aTarget, [target](float a) { target->SetAlpha(a); }, aFromAlpha, aToAlpha,
        aDuration);
}

engine::TweenHandle UIWidgetExtension::DoPosition(engine::ui::Widget& aTarget, glm::vec3 aPosition,
                                                  float aDuration) {
    return UITween::Position(aTarget.transform(), aPosition, aDuration);
}

engine::TweenHandle UIWidgetExtension::DoPosition(engine::ui::Widget& aTarget, glm::vec3 aFromPosition,
                                                  glm::vec3 aToPosition, float aDuration) {
    // The widget jumps to aFromPosition during this call.
    return UITween::Position(aTarget.transform(), aFromPosition, aToPosition, aDuration);
}

engine::TweenHandle UIWidgetExtension::DoScale(engine::ui::Widget& aTarget, glm::vec3 aScale,
                                               float aDuration) {
    return UITween::Scale(aTarget.transform(), aScale, aDuration);
}

engine::TweenHandle UIWidgetExtension::DoScale(engine::ui::Widget& aTarget, glm::vec3 aFromScale,
                                               glm::vec3 aToScale, float aDuration) {
    return UITween::Scale(aTarget.transform(), aFromScale, aToScale, aDuration);
}

}  // namespace duskveil

/*
 * Starts tweens on a button by handing its parts to UITween. Alpha has no direct target there, so
 * it is driven by lambdas that call the button's own accessors, while position and scale work on
 * the button's transform. Each call returns the tween's handle to the caller and keeps no copy.
 */
#include "game/ui/toolkit/UIButtonTriggerExtension.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ui/toolkit/UIButtonTrigger.h"
#include "game/ui/toolkit/UITween.h"

namespace duskveil {

engine::TweenHandle UIButtonTriggerExtension::DoAlpha(UIButtonTrigger& aTarget, float aAlpha,
                                                      float aDuration) {
    // The lambdas outlive this call, so they hold a copy of the pointer. For a button without a
    // widget the getter gives 0 and the setter does nothing.
    UIButtonTrigger* target = &aTarget;
    return UITween::Alpha(
        aTarget.world(), aTarget, [target] { return target->Alpha(); },
        [target](float a) { target->SetAlpha(a); }, aAlpha, aDuration);
}

engine::TweenHandle UIButtonTriggerExtension::DoAlpha(UIButtonTrigger& aTarget, float aFromAlpha,
                                                      float aToAlpha, float aDuration) {
    // No getter is passed, because the start value is given: DoAlpha(button, 0.2f, 1.0f, 0.3f)
    // runs from 0.2 to 1 whatever the alpha was.
    UIButtonTrigger* target = &aTarget;
    return UITween::Alpha(
        aTarget.world(), aTarget, [target](float a) { target->SetAlpha(a); }, aFromAlpha, aToAlpha,
        aDuration);
}

engine::TweenHandle UIButtonTriggerExtension::DoPosition(UIButtonTrigger& aTarget, glm::vec3 aPosition,
                                                         float aDuration) {
    return UITween::Position(aTarget.transform(), aPosition, aDuration);
}

engine::TweenHandle UIButtonTriggerExtension::DoPosition(UIButtonTrigger& aTarget, glm::vec3 aFromPosition,
                                                         glm::vec3 aToPosition, float aDuration) {
    return UITween::Position(aTarget.transform(), aFromPosition, aToPosition, aDuration);
}

engine::TweenHandle UIButtonTriggerExtension::DoScale(UIButtonTrigger& aTarget, glm::vec3 aScale,
                                                      float aDuration) {
    return UITween::Scale(aTarget.transform(), aScale, aDuration);
}

engine::TweenHandle UIButtonTriggerExtension::DoScale(UIButtonTrigger& aTarget, glm::vec3 aFromScale,
                                                      glm::vec3 aToScale, float aDuration) {
    return UITween::Scale(aTarget.transform(), aFromScale, aToScale, aDuration);
}

}  // namespace duskveil

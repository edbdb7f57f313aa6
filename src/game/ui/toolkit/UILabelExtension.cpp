/*
 * Starts tweens for labels, and for the icon sprite beside one, by passing them on to UITween.
 * Alpha is read and written through lambdas on the label, while position and scale act on the
 * transform. The handle goes back to the caller and nothing is stored here.
 */
#include "game/ui/toolkit/UILabelExtension.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ui/toolkit/UITween.h"

namespace duskveil {

engine::TweenHandle UILabelExtension::DoAlpha(engine::ui::Label& aTarget, float aAlpha, float aDuration) {
    // Copied into the lambdas as a pointer, since they are called while the tween runs, after this
    // method has returned.
    engine::ui::Label* target = &aTarget;
    return UITween::Alpha(
        aTarget.world(), aTarget, [target] { return target->alpha(); },
        [target](float a) { target->SetAlpha(a); }, aAlpha, aDuration);
}

engine::TweenHandle UILabelExtension::DoAlpha(engine::ui::Label& aTarget, float aFromAlpha, float aToAlpha,
                                              float aDuration) {
    engine::ui::Label* target = &aTarget;
    // Needs only a setter: the start comes from aFromAlpha, not from the label's present alpha.
    return UITween::Alpha(
        aTarget.world(), aTarget, [target](float a) { target->SetAlpha(a); }, aFromAlpha, aToAlpha,
        aDuration);
}

engine::TweenHandle UILabelExtension::DoPosition(engine::ui::Label& aTarget, glm::vec3 aPosition,
                                                 float aDuration) {
    return UITween::Position(aTarget.transform(), aPosition, aDuration);
}

engine::TweenHandle UILabelExtension::DoPosition(engine::ui::Label& aTarget, glm::vec3 aFromPosition,
                                                 glm::vec3 aToPosition, float aDuration) {
    // Both ends are given, so where the label stands now does not affect the path.
    return UITween::Position(aTarget.transform(), aFromPosition, aToPosition, aDuration);
}

engine::TweenHandle UILabelExtension::DoScale(engine::ui::Sprite& aTarget, glm::vec3 aScale,
                                              float aDuration) {
    // The sprite's transform is what gets scaled; a label on the same screen keeps its size.
    return UITween::Scale(aTarget.transform(), aScale, aDuration);
}

engine::TweenHandle UILabelExtension::DoScale(engine::ui::Label& aTarget, glm::vec3 aFromScale,
                                              glm::vec3 aToScale, float aDuration) {
    return UITween::Scale(aTarget.transform(), aFromScale, aToScale, aDuration);
}

}  // namespace duskveil

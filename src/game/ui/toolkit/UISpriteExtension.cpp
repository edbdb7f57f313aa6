/*
 * Starts tweens on a sprite's alpha, position and scale by forwarding to UITween. Alpha passes
 * through lambdas that call the sprite, while the other two use its transform. No state is kept
 * between calls, so a caller that wants to stop a tween has to hold on to the returned handle.
 */
#include "game/ui/toolkit/UISpriteExtension.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"
#include "game/ui/toolkit/UITween.h"

namespace duskveil {

engine::TweenHandle UISpriteExtension::DoAlpha(engine::ui::Sprite& aTarget, float aAlpha, float aDuration) {
    // The lambdas keep this pointer for the tween's run, beyond the end of this call.
    engine::ui::Sprite* target = &aTarget;
    return UITween::Alpha(
        aTarget.world(), aTarget, [target] { return target->alpha(); },
        [target](float a) { target->SetAlpha(a); }, aAlpha, aDuration);
}

engine::TweenHandle UISpriteExtension::DoAlpha(engine::ui::Sprite& aTarget, float aFromAlpha, float aToAlpha,
                                               float aDuration) {
    engine::ui::Sprite* target = &aTarget;
    // With a given start no getter is needed: from 0 to 1 begins at 0 even if the sprite is half
    // visible.
    return UITween::Alpha(
        aTarget.world(), aTarget, [target](float a) { target->SetAlpha(a); }, aFromAlpha, aToAlpha,
        aDuration);
}

engine::TweenHandle UISpriteExtension::DoPosition(engine::ui::Sprite& aTarget, glm::vec3 aPosition,
                                                  float aDuration) {
    return UITween::Position(aTarget.transform(), aPosition, aDuration);
}

engine::TweenHandle UISpriteExtension::DoPosition(engine::ui::Sprite& aTarget, glm::vec3 aFromPosition,
                                                  glm::vec3 aToPosition, float aDuration) {
    return UITween::Position(aTarget.transform(), aFromPosition, aToPosition, aDuration);
}

engine::TweenHandle UISpriteExtension::DoScale(engine::ui::Sprite& aTarget, glm::vec3 aScale,
                                               float aDuration) {
    // Takes one target per axis, so (1.2, 1, 1) widens the sprite without making it taller.
    return UITween::Scale(aTarget.transform(), aScale, aDuration);
}

engine::TweenHandle UISpriteExtension::DoScale(engine::ui::Sprite& aTarget, glm::vec3 aFromScale,
                                               glm::vec3 aToScale, float aDuration) {
    // Starts from aFromScale, not the current scale, so repeated calls play the same motion.
    return UITween::Scale(aTarget.transform(), aFromScale, aToScale, aDuration);
}

}  // namespace duskveil

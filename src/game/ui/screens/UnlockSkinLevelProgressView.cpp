/*
 * Passes the two world pictures to their sprites, skipping a sprite that is not set, and returns
 * the view so that calls can be chained.
 */
#include "game/ui/screens/UnlockSkinLevelProgressView.h"

#include "engine/ui/Sprite.h"

namespace duskveil {

UnlockSkinLevelProgressView& UnlockSkinLevelProgressView::SetCurrentWorld(const std::string& icon) {
    if (engine::ui::Sprite* sprite = leftIcon.Get()) {
        sprite->SetSpriteName(icon);
    }
    return *this;
}

UnlockSkinLevelProgressView& UnlockSkinLevelProgressView::SetNextWorld(const std::string& icon) {
    if (engine::ui::Sprite* sprite = rightIcon.Get()) {
        sprite->SetSpriteName(icon);
    }
    return *this;
}

}  // namespace duskveil

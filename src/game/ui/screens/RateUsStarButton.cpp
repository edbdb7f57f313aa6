/*
 * Turns a tap on one star into an index for the popup, and draws the star lit or unlit. The tap
 * does not light the star by itself: it only raises EventClick, and the picture changes when
 * RateUsView calls SetActivity.
 */
#include "game/ui/screens/RateUsStarButton.h"

#include "engine/ui/Sprite.h"
#include "game/ui/toolkit/UIButtonTrigger.h"
#include "game/ui/toolkit/UISpriteExtension.h"

namespace duskveil {

void RateUsStarButton::Start() {
    if (UIButtonTrigger* b = button.Get()) {
        engine::Ref<RateUsStarButton> self(this);
        _click = b->EventClick.Subscribe([self] {
            if (RateUsStarButton* star = self.Get()) {
                star->EventClick.Raise(star->Index);
            }
        });
    }
}

void RateUsStarButton::OnDestroy() {
    if (UIButtonTrigger* b = button.Get()) {
        b->EventClick.Unsubscribe(_click);
    }
}

void RateUsStarButton::SetActivity(bool active) {
    engine::ui::Sprite* picture = sprite.Get();
    if (picture != nullptr) {
        picture->SetSpriteName(active ? activeSprite : inactiveSprite);
        // Only a star going from unlit to lit pops; one already lit keeps still when a higher star
        // is tapped.
        if (active && !_isSelected) {
            _tweenScale.Kill();
            _tweenScale = UISpriteExtension::DoScale(*picture, glm::vec3(0.0f), glm::vec3(1.0f), kPopDuration)
                              .SetEase(engine::Ease::OutBack);
        }
    }
    _isSelected = active;
}

}  // namespace duskveil

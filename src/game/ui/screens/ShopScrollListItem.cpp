/*
 * Shows one shop item from three stored values: its index, whether it is locked and whether it is
 * selected. Bind, SetSelected and PlayUnlock change those values and then call ShowState, which
 * works out what is visible; the animations only run on top of that. Presses and drags are raised
 * as events and change nothing here.
 */
#include "game/ui/screens/ShopScrollListItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/ui/toolkit/SetShown.h"
#include "game/ui/toolkit/UISpriteExtension.h"
#include "game/ui/toolkit/UITween.h"

namespace duskveil {

void ShopScrollListItem::Bind(const ShopItemData& data) {
    _itemIndex = data.itemIndex;
    _isLocked = data.isLocked;
    _isSelected = data.isSelected;
    // Set for a locked item too, though hidden, so PlayUnlock only has to show it.
    if (engine::ui::Sprite* picture = icon.Get()) {
        picture->SetSpriteName(data.spriteName);
    }
    ShowState();
}

// Locked outranks selected: a locked item keeps its selected flag, but the frame and tick appear
// only once it is unlocked.
void ShopScrollListItem::ShowState() {
    if (engine::ui::Sprite* back = background.Get()) {
        back->SetSpriteName(_isLocked ? lockedBackgroundName : defaultBackgroundName);
    }
    SetShown(icon, !_isLocked);
    SetShown(lockIcon, _isLocked);
    SetShown(selection, !_isLocked && _isSelected);
    SetShown(mark, !_isLocked && _isSelected);
}

void ShopScrollListItem::SetSelected(bool selected) {
    // Taken before the flag changes, so that selecting an item whose tick already shows doesn't
    // pop it again.
    const bool wasShown = !_isLocked && _isSelected;
    _isSelected = selected;
    ShowState();
    // The tick pops in as it appears.
    engine::ui::Sprite* tick = mark.Get();
    if (tick != nullptr && !wasShown && !_isLocked && _isSelected) {
        _tweenMark.Kill();
        _tweenMark = UITween::Scale(tick->transform(), glm::vec3(0.0f), glm::vec3(1.0f), kAnimDuration)
                         .SetEase(engine::Ease::OutBack);
    }
}

void ShopScrollListItem::PlayUnlock() {
    if (!_isLocked) {
        return;
    }
    _isLocked = false;
    ShowState();
    // The tap and the unlock both drive this scale, so the running tween is stopped first; either
    // one ends at 1.
    _tweenScale.Kill();
    _tweenScale = UITween::Scale(transform(), glm::vec3(1.25f), glm::vec3(1.0f), kAnimDuration)
                      .SetEase(engine::Ease::OutBack);
    if (engine::ui::Sprite* flash = unlockEffectRef.Get()) {
        flash->gameObject().SetActive(true);
        _tweenFlash.Kill();
        // The fade lasts 0.75 seconds and the sprite may be destroyed before then, so the callback
        // holds a Ref and checks it.
        engine::Ref<engine::ui::Sprite> ref(flash);
        _tweenFlash = UISpriteExtension::DoAlpha(*flash, 1.0f, 0.0f, kAnimDuration * 3.0f)
                          .SetEase(engine::Ease::OutSine)
                          .OnComplete([ref] {
                              if (engine::ui::Sprite* f = ref.Get()) {
                                  f->gameObject().SetActive(false);
                              }
                          });
    }
}

void ShopScrollListItem::PlayTouch() {
    _tweenScale.Kill();
    _tweenScale = UITween::Scale(transform(), glm::vec3(0.9f), glm::vec3(1.0f), kAnimDuration)
                      .SetEase(engine::Ease::OutBack);
}

void ShopScrollListItem::OnPress(bool pressed) {
    if (pressed) {
        EventDown.Raise(this);
    } else {
        EventUp.Raise(this);
    }
}

void ShopScrollListItem::OnDrag(glm::vec2 deltaPixels) {
    EventDrag.Raise(deltaPixels);
}

}  // namespace duskveil

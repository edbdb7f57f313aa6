/*
 * Drives the widgets of the skin offer and turns button clicks into the view's own events, so the
 * controller need not know the buttons. Show resets the screen to a bare state, with the buttons,
 * the mark and the flash hidden; the controller then brings each part in when its moment comes.
 * The fades keep their tween handles as members, so a new one can replace one still running.
 */
#include "game/ui/screens/UnlockSkinView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ui/toolkit/RotateAnimation.h"
#include "game/ui/toolkit/SetShown.h"
#include "game/ui/toolkit/UIButtonTrigger.h"
#include "game/ui/toolkit/UISpriteExtension.h"
#include "game/ui/toolkit/UITween.h"

namespace duskveil {

void UnlockSkinView::Awake() {
    ScreenView::Awake();
    topRestOffset = kTopRestOffset;
    bottomRestOffset = kBottomRestOffset;
}

void UnlockSkinView::Show() {
    ScreenView::Show();
    // A former showing may have ended with the mark or the buttons visible, so each is hidden
    // again before the new offer.
    SetShown(btnClaim, false);
    SetShown(btnNoThanks, false);
    SetShown(sprClaimMark, false);
    SetShown(claimEffect, false);
    if (RotateAnimation* rays = rotator.Get()) {
        rays->SetIsPlaying(false);
    }
}

void UnlockSkinView::Hide() {
    ScreenView::Hide();
}

void UnlockSkinView::AddHandlers() {
    // The handlers hold a reference instead of a bare pointer and check it on each click, so a
    // click after the view is gone does nothing.
    engine::Ref<UnlockSkinView> self(this);
    if (UIButtonTrigger* claim = btnClaim.Get()) {
        _claimClick = claim->EventClick.Subscribe([self] {
            if (UnlockSkinView* view = self.Get()) {
                view->EventClaim.Raise();
            }
        });
    }
    if (UIButtonTrigger* noThanks = btnNoThanks.Get()) {
        _noThanksClick = noThanks->EventClick.Subscribe([self] {
            if (UnlockSkinView* view = self.Get()) {
                view->EventNoThanks.Raise();
            }
        });
    }
}

void UnlockSkinView::RemoveHandlers() {
    if (UIButtonTrigger* claim = btnClaim.Get()) {
        // Uses the id kept by AddHandlers, so only this view's own handler is taken off the
        // button.
        claim->EventClick.Unsubscribe(_claimClick);
    }
    if (UIButtonTrigger* noThanks = btnNoThanks.Get()) {
        noThanks->EventClick.Unsubscribe(_noThanksClick);
    }
}

void UnlockSkinView::SetSkinIcon(const std::string& spriteName) {
    if (engine::ui::Sprite* icon = skinIcon.Get()) {
        icon->SetSpriteName(spriteName);
    }
}

void UnlockSkinView::SetSkinName(std::string name) {
    if (engine::ui::Label* label = lblSkinName.Get()) {
        label->SetText(std::move(name));
    }
}

void UnlockSkinView::ShowClaimButton(bool visible) {
    if (UIButtonTrigger* claim = btnClaim.Get()) {
        // Each button has its own tween handle, so fading one does not disturb the other.
        FadeButton(*claim, visible, _tweenClaim);
    }
}

void UnlockSkinView::ShowNoThanksButton(bool visible) {
    if (UIButtonTrigger* noThanks = btnNoThanks.Get()) {
        FadeButton(*noThanks, visible, _tweenNoThanks);
    }
}

// The tick fades in and springs to size; a flash of light goes off behind it.
void UnlockSkinView::ShowClaimMark(bool visible) {
    engine::ui::Sprite* mark = sprClaimMark.Get();
    if (mark == nullptr) {
        return;
    }
    // Hiding is immediate and stops here; only showing is animated.
    mark->gameObject().SetActive(visible);
    if (!visible) {
        return;
    }
    // Both old tweens are stopped before new ones start, or two would write the same alpha or
    // scale.
    _tweenMarkAlpha.Kill();
    _tweenMarkScale.Kill();
    _tweenMarkAlpha =
        UISpriteExtension::DoAlpha(*mark, 0.0f, 1.0f, kMarkDuration).SetEase(engine::Ease::InSine);
    // Grows from nothing to full size; the elastic ease overshoots and swings back before it
    // settles.
    _tweenMarkScale = UITween::Scale(mark->transform(), glm::vec3(0.0f), glm::vec3(1.0f), kMarkDuration)
                          .SetEase(engine::Ease::OutElastic);
    if (engine::ui::Sprite* flash = claimEffect.Get()) {
        flash->gameObject().SetActive(true);
        // An earlier flash still fading would switch the object off at its end, in the middle of
        // the new one.
        _tweenEffect.Kill();
        engine::Ref<engine::ui::Sprite> ref(flash);
        // The flash starts at full alpha and takes four times as long to fade as the mark takes to
        // appear, so it lingers after the mark has settled.
        _tweenEffect = UISpriteExtension::DoAlpha(*flash, 1.0f, 0.0f, kMarkDuration * 4.0f)
                           .SetEase(engine::Ease::OutSine)
                           .OnComplete([ref] {
                               // The sprite may be gone when the fade ends, so it is looked up
                               // again before it is switched off.
                               if (engine::ui::Sprite* f = ref.Get()) {
                                   f->gameObject().SetActive(false);
                               }
                           });
    }
}

}  // namespace duskveil

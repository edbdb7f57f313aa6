#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/toolkit/ScreenView.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace duskveil {

class RotateAnimation;
class UIButtonTrigger;
class UnlockSkinLevelProgressView;
class UnlockSkinStarsProgressView;

// The skin offered at a world's end: the title, the finished and the next world, the skin's big
// picture and name, a star per hostage saved, the claim button (a video) and, after a while, the
// no-thanks button. A claimed skin gets its tick.
class UnlockSkinView : public ScreenView {
  public:
    static constexpr float kTopRestOffset = 10.0f;
    static constexpr float kBottomRestOffset = -20.0f;
    static constexpr float kMarkDuration = 0.25f;

    engine::Event<> EventClaim;
    engine::Event<> EventNoThanks;

    // Set in the template.
    engine::Ref<UnlockSkinLevelProgressView> biomProgress;
    engine::Ref<UnlockSkinStarsProgressView> starsProgress;
    engine::Ref<engine::ui::Sprite> skinIcon;
    engine::Ref<engine::ui::Label> lblSkinName;
    engine::Ref<UIButtonTrigger> btnClaim;
    engine::Ref<UIButtonTrigger> btnNoThanks;
    engine::Ref<engine::ui::Sprite> sprClaimMark;
    engine::Ref<engine::ui::Sprite> claimEffect;
    engine::Ref<RotateAnimation> rotator;

    void Show() override;
    void Hide() override;
    void SetSkinIcon(const std::string& spriteName);
    void SetSkinName(std::string name);
    void ShowClaimButton(bool visible);
    void ShowNoThanksButton(bool visible);
    void ShowClaimMark(bool visible);

  protected:
    void Awake() override;
    void AddHandlers() override;
    void RemoveHandlers() override;

  private:
    engine::TweenHandle _tweenClaim;
    engine::TweenHandle _tweenNoThanks;
    engine::TweenHandle _tweenMarkAlpha;
    engine::TweenHandle _tweenMarkScale;
    engine::TweenHandle _tweenEffect;
    engine::SubscriptionId _claimClick = 0;
    engine::SubscriptionId _noThanksClick = 0;
};

}  // namespace duskveil

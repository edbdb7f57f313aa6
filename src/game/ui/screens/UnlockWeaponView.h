#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/toolkit/ScreenView.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace engine

namespace duskveil {

class RotateAnimation;
class UIButtonTrigger;

// The unlock progress screen after a won level: the item's picture filling from its grey twin up
// to its colours as its progress grows, the percentage, and the buttons the progress allows:
// claim (a weapon, for a video), claim for free (an ability), one more point for a video, and
// continue.
class UnlockWeaponView : public ScreenView {
  public:
    static constexpr float kTopRestOffset = 10.0f;
    static constexpr float kBottomRestOffset = -20.0f;
    static constexpr float kFillDuration = 0.75f;
    static constexpr float kFadeDuration = 0.25f;
    static constexpr float kFullEpsilon = 0.00001f;

    engine::Event<> EventContinue;
    engine::Event<> EventClaim;
    engine::Event<> EventFreeClaim;
    engine::Event<> EventAdd;

    // Set in the template (top and bottom come from ScreenView).
    engine::Ref<engine::ui::Label> lblTitle;
    engine::Ref<engine::ui::Label> lblValueAdd;
    engine::Ref<engine::ui::Label> lblPercent;
    engine::Ref<engine::ui::Sprite> sprWeapon;
    engine::Ref<engine::ui::Sprite> sprWeaponGray;
    // A filled sprite whose fill amount is the progress (here the item's picture itself, filled
    // from the bottom over its grey twin).
    engine::Ref<engine::ui::Sprite> sprFill;
    // The line riding on the fill's edge, between these heights at 0 % and 100 %.
    engine::Ref<engine::ui::Sprite> sprLine;
    float lineUpperPosition = 0.0f;
    float lineLowerPosition = 0.0f;
    engine::Ref<UIButtonTrigger> btnClaim;
    engine::Ref<UIButtonTrigger> btnFreeClaim;
    engine::Ref<UIButtonTrigger> btnAdd;
    engine::Ref<UIButtonTrigger> btnContinue;
    engine::Ref<engine::GameObject> claimContainer;
    engine::Ref<engine::GameObject> addContainer;
    engine::Ref<engine::ui::Sprite> sprClaimMark;
    engine::Ref<engine::ui::Sprite> claimEffect;
    engine::Ref<RotateAnimation> rotator;
    std::vector<engine::Ref<engine::ui::Sprite>> shineEffects;

    // The bars come in with every button, the line and the claim mark off.
    void Show() override;
    void Hide() override;
    UnlockWeaponView& SetTitle(std::string text);
    UnlockWeaponView& ShowClaimButton(bool visible);
    UnlockWeaponView& ShowFreeClaimButton(bool visible);
    UnlockWeaponView& ShowAddButton(bool visible);
    UnlockWeaponView& ShowContinueButton(bool visible);
    // The picture and its grey twin ("<name>_gray").
    UnlockWeaponView& SetWeapon(const std::string& spriteName);
    UnlockWeaponView& SetValueAddText(std::string text);
    // Fills the bar from where it stands to `target` over kFillDuration; `callback` (replacing
    // one still waiting) runs once at the end.
    void FillProgress(float target, std::function<void()> callback);
    void ShowClaimMark(bool visible);
    void ShowLine(bool visible);

    float Total() const { return _totalProgress; }
    void SetTotal(float total);
    float Progress() const { return _currentProgress; }
    void SetProgress(float progress);
    bool IsFull() const;
    bool IsFilling() const { return _tweenFill.IsActive(); }

    using ScreenView::UpdateVisual;
    // Fill amount, the line's height and the percentage from the progress.
    void UpdateVisual();

  protected:
    void Awake() override;
    void AddHandlers() override;
    void RemoveHandlers() override;

  private:
    void FadeWithContainer(UIButtonTrigger* button, engine::GameObject* container, bool visible,
                           engine::TweenHandle& slot);
    void PlayShine(bool on);

    std::function<void()> _filledCallback;
    float _currentProgress = 0.0f;
    float _totalProgress = 1.0f;
    engine::TweenHandle _tweenFill;
    engine::TweenHandle _tweenLine;
    engine::TweenHandle _tweenClaim;
    engine::TweenHandle _tweenFreeClaim;
    engine::TweenHandle _tweenAdd;
    engine::TweenHandle _tweenContinue;
    engine::TweenHandle _tweenMarkAlpha;
    engine::TweenHandle _tweenMarkScale;
    engine::SubscriptionId _continueClick = 0;
    engine::SubscriptionId _claimClick = 0;
    engine::SubscriptionId _freeClaimClick = 0;
    engine::SubscriptionId _addClick = 0;
};

}  // namespace duskveil

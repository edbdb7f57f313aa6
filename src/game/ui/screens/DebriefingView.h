#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/toolkit/CoinsContainer.h"
#include "game/ui/toolkit/ScreenView.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace duskveil {

class TextLoader;

class IncreaseCounter;
class UIButtonTrigger;

using ClaimDebriefingDelegate = engine::Event<float>;

// The debriefing after a won level: the title and the level up top with the coin reward, and
// below it the falling multiplier over the claim button (multiply the reward for a video) and
// the no-thanks button. The reward number runs to each new value.
class DebriefingView : public ScreenView {
  public:
    static constexpr float kTopRestOffset = 10.0f;
    static constexpr float kBottomRestOffset = -20.0f;
    static constexpr float kCounterSpeed = 10.0f;

    engine::Event<> EventNoThanks;
    // Carries the multiplier shown when claim was pressed.
    ClaimDebriefingDelegate EventClaim;

    // Set in the template (top and bottom come from ScreenView).
    engine::Ref<engine::ui::Sprite> rewardIconRef;
    engine::Ref<engine::ui::Label> rewardNumRef;
    engine::Ref<engine::ui::Label> rewardDescRef;
    engine::Ref<engine::ui::Label> levelRef;
    engine::Ref<UIButtonTrigger> btnClaim;
    engine::Ref<UIButtonTrigger> btnNoThanks;
    engine::Ref<IncreaseCounter> counter;

    // Hides both buttons and restarts the multiplier as the bars come in.
    void Show() override;
    void Hide() override;

    // Shows the number at once.
    void SetReward(int aAmount);
    // The number's target, rounded; setting it makes the number run there.
    int Reward() const;
    void SetRewardTarget(int aAmount);
    bool IsRewardRunning() const { return _coins.IsAnimating(); }
    void SetLevelText(std::string text);

    void ShowClaimButton(bool aVisible);
    void ShowNoThanksButton(bool aVisible);

    // Where the coins fly out from: the coin icon's position summed up to this view.
    glm::vec3 GetCoinsSpawnPoint();

    void Inject(engine::ecs::Injector& injector) override;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return true; }
    void AddHandlers() override;
    void RemoveHandlers() override;

  private:
    void OnCounterChanged(int aValue);

    CoinsContainer _coins{kCounterSpeed};
    engine::TweenHandle _tweenClaim;
    engine::TweenHandle _tweenNoThanks;
    engine::SubscriptionId _claimClick = 0;
    engine::SubscriptionId _noThanksClick = 0;
    engine::SubscriptionId _counterChanged = 0;
    engine::Ref<TextLoader> _textLoader;
};

}  // namespace duskveil

#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/screens/AttackButtonItem.h"
#include "game/ui/screens/AttackButtonKind.h"
#include "game/ui/screens/AttackButtonPlace.h"
#include "game/ui/screens/AttackButtonState.h"
#include "game/ui/toolkit/CoinsContainer.h"
#include "game/ui/toolkit/KeysContainer.h"
#include "game/ui/toolkit/ScreenView.h"

namespace engine::ui {
class Label;
class Sprite;
class Widget;
}  // namespace engine::ui

namespace duskveil {

class InGameProgress;
class TextLoader;
class UIButtonTrigger;

// The HUD during play: the attack button with its cooldown fill and its "ready" ring, the kill
// dots, the restart button, and the coin and key bars (which also stay up in the lobby and are
// where flying coins and keys land). Every part slides in and out on its own; the view object
// itself becomes active with the first part shown and stays so.
class InGameView : public ScreenView {
  public:
    static constexpr float kAttackSlideDuration = 0.5f;
    static constexpr float kBarSlideDuration = 0.25f;
    static constexpr float kRingDuration = 0.25f;
    static constexpr float kWaveDuration = 0.5f;
    static constexpr float kWaveScale = 1.75f;
    static constexpr float kRingTurnDegreesPerSecond = 15.0f;
    static constexpr float kCounterSpeed = 4.0f;
    static constexpr float kTopRestOffset = 10.0f;
    static constexpr float kBottomRestOffset = -20.0f;
    static constexpr float kRightRestOffset = 10.0f;

    engine::Event<> EventRestart;
    engine::Event<> EventAttack;
    engine::Event<> EventColdownEnd;

    // Set in the template (top and bottom come from ScreenView; bottom holds the bottom button).
    engine::Ref<engine::ui::Widget> right;
    engine::Ref<InGameProgress> progress;
    engine::Ref<engine::ui::Widget> restartContainer;
    engine::Ref<UIButtonTrigger> btnRestart;
    std::vector<AttackButtonItem> attackButtons;
    std::vector<AttackButtonState> attackStates;
    float borderOffset = 1.0f;
    float borderSpeed = 10.0f;
    float borderAmplitude = 0.25f;
    float waveInterval = 1.0f;
    engine::Ref<engine::ui::Widget> cashbarContainer;
    engine::Ref<engine::ui::Label> lblCashbar;
    engine::Ref<engine::ui::Widget> keybarContainer;
    engine::Ref<engine::ui::Label> lblKeybar;

    // The resize handler (ScreenView) and the texts, for the number format of the coin bar.
    void Inject(engine::ecs::Injector& injector) override;

    // Reading gives the counter's target rounded; setting starts the run towards it.
    int Cash() const;
    void SetCash(int value);
    int Keys() const;
    void SetKeys(int value);
    CoinsContainer& CoinsCounter() { return _coins; }
    KeysContainer& KeysCounter() { return _keys; }

    // Starts a cooldown of that many seconds: the fill empties and runs back to full.
    void SetCooldown(float aValue);
    bool IsCoolingDown() const { return _animateCouldown; }
    float CooldownLeft() const { return _couldown; }

    // The "attack possible" look (ring and waves) of the button at a place; setting the look it
    // already has does nothing.
    void SetAttackActivity(bool aValue, AttackButtonPlace aPlace);
    bool AttackActivity() const { return _attackActivity; }
    bool IsPulsing() const { return _animateBorder; }

    void ShowCashbar(bool aVisible);
    void ShowKeybar(bool aVisible);
    void ShowRestartButton(bool aVisible);
    void ShowAttackButton(bool aVisible, AttackButtonKind aKind, AttackButtonPlace aPlace);
    void ShowProgress(bool aVisible);

    void UpdateVisual(glm::vec2 aScreenSize, float aScale) override;
    // Where the right bar rests: at the screen's right edge, inside the safe area.
    float RightShownX();

    // The first button at that place, the first state of that kind; empty ones when none.
    AttackButtonItem GetAttackButton(AttackButtonPlace aPlace) const;
    AttackButtonState GetAttackButtonState(AttackButtonKind aKind) const;

    // A bar's position 64 units left of itself, summed up through its parents to this view
    // (scales and rotations of the parents are not applied).
    glm::vec3 BarPosition(const engine::ui::Widget& bar);

    // The press handler of the attack button: attacks only when no cooldown runs.
    void OnAttackPressed();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return true; }

  private:
    void EnsureVisible();
    void RunCooldown(float dt);
    void RunPulse(float dt);
    void StartPulse();
    void StopPulse();
    void SendWave();
    void SetFill(float amount);
    void SlideContainer(const engine::Ref<engine::ui::Widget>& container, engine::TweenHandle& slot,
                        bool visible);
    void SubscribeAttack(AttackButtonItem& item);
    void UnsubscribeAttack(AttackButtonItem& item);
    void SubscribeRestart(bool on);

    engine::Ref<TextLoader> _textLoader;
    CoinsContainer _coins{kCounterSpeed};
    KeysContainer _keys{kCounterSpeed};
    engine::TweenHandle _tweenCashbar;
    engine::TweenHandle _tweenKeybar;
    engine::TweenHandle _tweenRestart;
    engine::TweenHandle _tweenAttackButton;
    engine::TweenHandle _tweenProgress;
    engine::TweenHandle _tweenBorder;
    engine::TweenHandle _tweenBorderAlpha;
    engine::TweenHandle _tweenWave;
    engine::TweenHandle _tweenWaveAlpha;
    float _couldown = 0.0f;
    float _couldownTotal = 0.0f;
    bool _animateCouldown = false;
    float _timeBorder = 0.0f;
    bool _animateBorder = false;
    engine::Ref<engine::ui::Sprite> _currentBorder;
    engine::Ref<engine::ui::Sprite> _currentWave;
    float _waveInterval = 0.0f;
    bool _attackActivity = false;
    // One click subscription per attack button (by index in attackButtons), and the restart's.
    std::vector<std::optional<engine::SubscriptionId>> _attackClicks;
    std::optional<engine::SubscriptionId> _restartClick;
};

}  // namespace duskveil

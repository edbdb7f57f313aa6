#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ecs/TaskSequence.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/toolkit/ScreenView.h"

namespace engine::ui {
class Sprite;
class Widget;
}  // namespace engine::ui

namespace duskveil {

class UIButtonTrigger;

// The lobby over a level waiting for its first touch: a top, a bottom and a left panel sliding
// in from their edges, the options button at the top, the shop button on the left (with a badge
// that draws the eye when a skin can be bought), and a hand that swings its finger over the
// floor to show where to touch.
class LobbyView : public ScreenView {
  public:
    static constexpr float kTopRestOffset = 10.0f;
    static constexpr float kBottomRestOffset = -20.0f;
    static constexpr float kLeftRestOffset = 10.0f;
    static constexpr float kHandPause = 0.5f;
    static constexpr float kAttentionWave = 0.5f;
    static constexpr float kAttentionPause = 1.5f;

    engine::Event<> EventOptions;
    engine::Event<> EventShop;

    // Set in the template (top and bottom come from ScreenView).
    engine::Ref<engine::ui::Widget> left;
    engine::Ref<UIButtonTrigger> btnOptions;
    engine::Ref<UIButtonTrigger> btnShop;
    engine::Ref<engine::ui::Widget> shopBtnContainer;
    engine::Ref<engine::GameObject> handPivot;
    float rotationDuration = 0.8f;
    glm::vec3 fromRotation{0.0f, 0.0f, 18.0f};
    glm::vec3 toRotation{0.0f, 0.0f, -18.0f};
    engine::Ease rotationCurve = engine::Ease::InOutSine;
    engine::Ref<engine::ui::Sprite> handWave;
    glm::vec3 fromScale{0.4f, 0.4f, 1.0f};
    glm::vec3 toScale{1.4f, 1.4f, 1.0f};
    engine::Ref<engine::ui::Sprite> sprAttention;
    engine::Ref<engine::ui::Sprite> sprAttentionWave;
    // The shop button's wiggle while the badge is up: degrees either way, swings per second.
    float wiggleAngle = 7.0f;
    float wiggleSpeed = 9.0f;

    void Show() override;
    void Hide() override;
    LobbyView& ShowShopButton(bool aVisible);
    LobbyView& ShowOptionsButton(bool aVisible);
    LobbyView& ShowShopAttention(bool aVisible);

    // Steps of the hand's cycle; each returns true when its step is finished.
    bool DoRotateHand(float dt);
    bool DoResetRotateAndScale(float dt);

    bool IsAttentionShown() const { return _attentionOn; }

  protected:
    void Awake() override;
    void Update() override;
    bool WantsUpdates() const override { return true; }
    void AddHandlers() override;
    void RemoveHandlers() override;

  private:
    void StartHandCycle();
    void StartAttentionCycle();
    void SlideLeft(bool visible);
    void SetHandRotation(const glm::vec3& from, const glm::vec3& to, float t);
    float LeftShownX();
    float LeftHiddenX();

    engine::ecs::TaskSequence _tm;
    engine::ecs::TaskSequence _tmAttention;
    engine::TweenHandle _tweenLeft;
    engine::TweenHandle _tweenWave;
    engine::TweenHandle _tweenWaveScale;
    engine::TweenHandle _tweenShop;
    engine::TweenHandle _tweenOptions;
    float _time = 0.0f;
    float _wiggleTime = 0.0f;
    bool _attentionOn = false;
    bool _attentionEverStarted = false;
    engine::SubscriptionId _optionsClick = 0;
    engine::SubscriptionId _shopClick = 0;
};

}  // namespace duskveil

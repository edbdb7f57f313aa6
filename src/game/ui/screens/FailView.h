#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/toolkit/ScreenView.h"

namespace engine::ui {
class Label;
}

namespace duskveil {

class UIButtonTrigger;

// The screen of a lost level: the title and the level up top, and below the offer to skip the
// level for a video and the button that plays it again.
class FailView : public ScreenView {
  public:
    static constexpr float kTopRestOffset = 10.0f;
    static constexpr float kBottomRestOffset = -20.0f;

    engine::Event<> EventNoThanks;
    engine::Event<> EventSkipLevel;

    // Set in the template (top and bottom come from ScreenView).
    engine::Ref<UIButtonTrigger> btnSkipLevel;
    engine::Ref<UIButtonTrigger> btnNoThanks;
    engine::Ref<engine::ui::Label> levelRef;

    // Both buttons start hidden as the bars come in.
    void Show() override;
    FailView& ShowSkipLevelButton(bool aVisible);
    FailView& ShowNoThanksButton(bool aVisible);
    void SetLevelText(std::string text);

  protected:
    void Awake() override;
    void AddHandlers() override;
    void RemoveHandlers() override;

  private:
    engine::TweenHandle _tweenNoThanks;
    engine::TweenHandle _tweenSkipLevel;
    engine::SubscriptionId _skipClick = 0;
    engine::SubscriptionId _noThanksClick = 0;
};

}  // namespace duskveil

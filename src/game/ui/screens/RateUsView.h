#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/toolkit/ModalView.h"

namespace engine::ui {
class Label;
class Widget;
}  // namespace engine::ui

namespace duskveil {

class RateUsStarButton;
class UIButtonTrigger;

// The rate-us popup: a card that pops up over a dimmed screen with its title and line, five
// stars to tap, the rate button and, a little later, "maybe later". Both buttons hand on the
// number of stars given.
class RateUsView : public ModalView {
  public:
    static constexpr int kStars = 5;
    static constexpr float kStarsY = -52.0f;

    engine::Event<int> EventRate;
    engine::Event<int> EventMaybeLater;

    // Set in the template (backgroundRef comes from ModalView).
    engine::Ref<engine::ui::Widget> container;
    // The star's template ("UI/..." resource path); the view makes its five stars from it.
    std::string starButtonPrefab;
    float interval = 130.0f;
    engine::Ref<UIButtonTrigger> btnMaybeLater;
    engine::Ref<UIButtonTrigger> btnRate;
    engine::Ref<engine::ui::Label> lblTitle;
    engine::Ref<engine::ui::Label> lblDescription;

    // Makes the stars when its controller builds it.
    void Inject(engine::ecs::Injector& injector) override;

    void Show() override;
    void Hide() override;
    RateUsView& ShowMaybeLater(bool aVisible);
    // The number of lit stars (0 when none was tapped).
    int GetStarsAmount() const;
    // Lights every star up to and including `index`, and no other.
    void SelectStars(int index);
    const std::vector<engine::Ref<RateUsStarButton>>& Stars() const { return _stars; }

  protected:
    void AddHandlers() override;
    void RemoveHandlers() override;

  private:
    void MakeStars();

    std::vector<engine::Ref<RateUsStarButton>> _stars;
    std::vector<engine::SubscriptionId> _starClicks;
    engine::TweenHandle _tweenScale;
    engine::TweenHandle _tweenAlpha;
    engine::TweenHandle _tweenMaybeLater;
    engine::SubscriptionId _rateClick = 0;
    engine::SubscriptionId _laterClick = 0;
};

}  // namespace duskveil

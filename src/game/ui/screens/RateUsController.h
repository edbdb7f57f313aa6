#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ecs/DelayedCallHandle.h"
#include "game/ui/screens/RateUsView.h"
#include "game/ui/toolkit/ScreenController.h"

namespace duskveil {

class GameSettings;

// The rate-us popup at the end of the level-end chain, once the player has played enough: one
// to five stars, then "rate" or "maybe later". Either answer is kept for good ("RatedApp"), so
// the popup never comes back; four or five stars also start the store's in-app review.
class RateUsController : public ScreenController<RateUsView> {
  public:
    static constexpr const char* kViewName = "RateUsView";
    static constexpr float kMaybeLaterDelay = 2.0f;
    static constexpr int kReviewFromStars = 4;

    void Inject(engine::ecs::Injector& injector) override;

    // Runs once, when the popup is next closed.
    RateUsController& OnClose(std::function<void()> callback);
    void ShowView() override;
    void HideView() override;

    RateUsController& Show();
    RateUsController& Hide();
    bool IsActive() const;

    // Stores the answer: four or five stars start the in-app review and are kept under
    // "GiveStars"; every answer stores "RatedApp".
    void SaveInfo(int stars);
    void RateHandler(int stars);
    void MaybeLaterHandler(int stars);

  protected:
    std::string ViewName() const override { return kViewName; }
    void OnViewCreated(RateUsView& view) override;
    void OnViewReleased(RateUsView& view) override;

  private:
    void Close();

    engine::Ref<GameSettings> _gameSettings;
    std::function<void()> _closeCallback;
    engine::ecs::DelayedCallHandle _maybeLaterCall;
    engine::SubscriptionId _rate = 0;
    engine::SubscriptionId _maybeLater = 0;
};

}  // namespace duskveil

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ads/RewardedVideoSdk.h"
#include "engine/core/Event.h"
#include "engine/core/Scheduler.h"
#include "game/services/AdAnalytics.h"
#include "game/services/AdPlacement.h"

namespace engine {
class World;
class Object;
}  // namespace engine

namespace duskveil {

// The one rewarded-video object every screen talks to (reached as AdWrapper::Rewarded()).
//
// The calling pattern of every offer:
//  1. When the screen shows, its ad button waits in a loading state while IsReady() is false;
//     OnReady leaves that state when a video becomes available.
//  2. On the button: when IsReady() is false, show the no-ad toast and stop. Otherwise disable
//     the screen's buttons, Show(placement), then OnSuccess(grant) and OnFailure(restore).
//  3. Exactly one of the two callbacks runs, when the video closes or fails to show.
//
// Permanent listeners use the Event* members; one-shot callbacks are set by the chaining
// setters, each replacing the previous one and cleared after it runs.
class AdRewarded {
  public:
    using Handler = std::function<void()>;

    // `owner` is the wrapper: the delayed show is dropped if it is destroyed.
    AdRewarded(engine::ads::RewardedVideoSdk& sdk, engine::World& world, const engine::Object* owner);
    ~AdRewarded();
    AdRewarded(const AdRewarded&) = delete;
    AdRewarded& operator=(const AdRewarded&) = delete;

    bool IsReady() const { return _isReady; }
    const std::string& PlaceName() const { return _placeName; }
    // Whether the last Show ended without its video playing: the video failed to show, or was
    // gone before the request. Lets a failure callback tell that from a video closed early.
    bool ShowFailed() const { return _showFailed; }

    void Show(AdPlacement placement);
    void Show();  // an unnamed placement

    AdRewarded& OnReady(Handler callback);
    AdRewarded& OnOpened(Handler callback);
    AdRewarded& OnClosed(Handler callback);
    AdRewarded& OnSuccess(Handler callback);
    AdRewarded& OnFailure(Handler callback);

    // The analytics SDK's ad events and timers; may be null (nothing is reported).
    void SetAnalytics(AdAnalytics* analytics) { _analytics = analytics; }
    // Raised by the wrapper when the application is paused or resumed.
    engine::Event<bool>& PauseEvent() { return _pause; }

    engine::Event<> EventReady;
    engine::Event<> EventOpened;
    engine::Event<> EventClosed;
    engine::Event<> EventSuccess;
    engine::Event<> EventFailure;

  private:
    void ShowNamed(std::string name);
    void ShowNow();
    void HandleAvailability(bool canShow);
    void HandleOpened();
    void HandleStarted();
    void HandleEnded();
    void HandleReward(const engine::ads::RewardData& data);
    void HandleShowFailed(int code, const std::string& description);
    void CloseStep();
    void SendAdEvent(AdAnalyticsAction action, double duration);

    engine::ads::RewardedVideoSdk& _sdk;
    engine::World& _world;
    const engine::Object* _owner;
    AdAnalytics* _analytics = nullptr;

    bool _isReady = false;
    bool _rewarded = false;
    bool _showFailed = false;
    std::string _rewardText;
    std::string _placeName;
    engine::TaskHandle _pendingShow;
    engine::SubscriptionId _pauseTimerSubscription = 0;
    std::vector<std::pair<engine::Event<>*, engine::SubscriptionId>> _sdkSubscriptions;
    engine::SubscriptionId _availabilitySubscription = 0;
    engine::SubscriptionId _rewardSubscription = 0;
    engine::SubscriptionId _failedSubscription = 0;

    engine::Event<bool> _pause;
    engine::Callback<> _onReady;
    engine::Callback<> _onOpened;
    engine::Callback<> _onClosed;
    engine::Callback<> _onSuccess;
    engine::Callback<> _onFailure;
};

}  // namespace duskveil

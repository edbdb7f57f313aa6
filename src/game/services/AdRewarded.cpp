/*
 * Runs one rewarded video from the request to its outcome, translating the SDK's events into
 * permanent events and one-shot callbacks for the screens. Show records the placement and
 * schedules the request; the SDK then reports opening, start, end, reward and closing through the
 * Handle methods. A reward is only remembered when it arrives, and CloseStep later decides between
 * success and failure. Failed shows go through CloseStep too, so the asking screen gets an answer
 * either way. Analytics is optional and is checked before each use.
 */
#include "game/services/AdRewarded.h"

#include <sstream>

#include "engine/core/World.h"
#include "game/services/AdWrapper.h"

namespace duskveil {

namespace {
// The network is asked to show a little after the button, so the button's own tap sound and
// fade have started before the video covers the screen.
constexpr double kShowDelaySeconds = 0.1;

std::string BoolText(bool value) {
    return value ? "True" : "False";
}
}  // namespace

// Every handler captures this, so each subscription id is kept for the destructor to remove.
// Events without arguments share one list; the three with arguments have other types and need
// their own ids.
AdRewarded::AdRewarded(engine::ads::RewardedVideoSdk& sdk, engine::World& world, const engine::Object* owner)
    : _sdk(sdk), _world(world), _owner(owner) {
    AdWrapper::Log("Rewarded Initialized.");
    _sdkSubscriptions.emplace_back(&_sdk.Opened, _sdk.Opened.Subscribe([this] { HandleOpened(); }));
    _sdkSubscriptions.emplace_back(&_sdk.Closed, _sdk.Closed.Subscribe([this] { CloseStep(); }));
    _sdkSubscriptions.emplace_back(&_sdk.Started, _sdk.Started.Subscribe([this] { HandleStarted(); }));
    _sdkSubscriptions.emplace_back(&_sdk.Ended, _sdk.Ended.Subscribe([this] { HandleEnded(); }));
    _availabilitySubscription =
        _sdk.AvailabilityChanged.Subscribe([this](bool canShow) { HandleAvailability(canShow); });
    _rewardSubscription =
        _sdk.RewardReceived.Subscribe([this](const engine::ads::RewardData& data) { HandleReward(data); });
    _failedSubscription = _sdk.ShowFailed.Subscribe(
        [this](int code, const std::string& description) { HandleShowFailed(code, description); });
}

AdRewarded::~AdRewarded() {
    // The scheduled show also captures this and must not run after destruction.
    _pendingShow.Cancel();
    for (auto& [event, id] : _sdkSubscriptions) {
        event->Unsubscribe(id);
    }
    _sdk.AvailabilityChanged.Unsubscribe(_availabilitySubscription);
    _sdk.RewardReceived.Unsubscribe(_rewardSubscription);
    _sdk.ShowFailed.Unsubscribe(_failedSubscription);
}

void AdRewarded::Show(AdPlacement placement) {
    ShowNamed(std::string(ToName(placement)));
}

void AdRewarded::Show() {
    ShowNamed("Unnamed");
}

// Clears the last outcome first, so ShowFailed and the reward flag describe this show alone.
// Cancelling the waiting request means two quick calls lead to one video, under the later name.
void AdRewarded::ShowNamed(std::string name) {
    _rewarded = false;
    _showFailed = false;
    _placeName = std::move(name);
    AdWrapper::Log("Rewarded show on " + _placeName + ".");
    _pendingShow.Cancel();
    _pendingShow = _world.scheduler().After(
        kShowDelaySeconds, engine::Clock::Game, [this] { ShowNow(); }, _owner);
}

void AdRewarded::ShowNow() {
    // Availability is checked here, after the delay, because it may have changed since the button
    // was pressed.
    if (_isReady) {
        _sdk.ShowRewardedVideo(_placeName);
        return;
    }
    AdWrapper::Log("Rewarded not ready yet.");
    // The video went away between the button and the request. Report it as a failed show so
    // the screen that asked is never left waiting for a callback.
    _showFailed = true;
    CloseStep();
}

AdRewarded& AdRewarded::OnReady(Handler callback) {
    _onReady.Set(std::move(callback));
    return *this;
}
AdRewarded& AdRewarded::OnOpened(Handler callback) {
    _onOpened.Set(std::move(callback));
    return *this;
}
AdRewarded& AdRewarded::OnClosed(Handler callback) {
    _onClosed.Set(std::move(callback));
    return *this;
}
AdRewarded& AdRewarded::OnSuccess(Handler callback) {
    _onSuccess.Set(std::move(callback));
    return *this;
}
AdRewarded& AdRewarded::OnFailure(Handler callback) {
    _onFailure.Set(std::move(callback));
    return *this;
}

void AdRewarded::HandleAvailability(bool canShow) {
    // Set before the listeners run, so that IsReady already gives the new answer inside them.
    _isReady = canShow;
    if (canShow) {
        EventReady.Raise();
        _onReady.Run();
    }
    AdWrapper::Log("Rewarded Availability is Changed, IsReady = " + BoolText(canShow));
}

void AdRewarded::HandleOpened() {
    EventOpened.Raise();
    _onOpened.Run();
    AdWrapper::Log("Rewarded is Opened.");
}

void AdRewarded::HandleStarted() {
    if (_analytics != nullptr) {
        _analytics->StartTimer(_placeName);
    }
    // Drops a subscription left by a start that had no matching end; otherwise one pause would be
    // reported twice.
    _pause.Unsubscribe(_pauseTimerSubscription);
    _pauseTimerSubscription = _pause.Subscribe([this](bool paused) {
        // Checked again on each pause, since SetAnalytics may have changed the pointer while the
        // video plays.
        if (_analytics == nullptr) {
            return;
        }
        if (paused) {
            _analytics->PauseTimer(_placeName);
        } else {
            _analytics->ResumeTimer(_placeName);
        }
    });
    AdWrapper::Log("Rewarded is Started.");
}

void AdRewarded::HandleEnded() {
    _pause.Unsubscribe(_pauseTimerSubscription);
    _pauseTimerSubscription = 0;
    // Stays zero without analytics, so the log line then shows no playing time.
    double seconds = 0.0;
    if (_analytics != nullptr) {
        _analytics->StopTimer(_placeName);
        seconds = _analytics->StopTimer(_placeName);
    }
    std::ostringstream elapsed;
    elapsed << "Elapsed Time: " << seconds;
    AdWrapper::Log(elapsed.str());
    SendAdEvent(AdAnalyticsAction::Shown, seconds);
    AdWrapper::Log("Rewarded is Ended.");
}

// Nothing is granted yet: the success callbacks wait for CloseStep, when the video has closed.
void AdRewarded::HandleReward(const engine::ads::RewardData& data) {
    _rewarded = true;
    _rewardText = data.name + " " + std::to_string(data.amount);
}

void AdRewarded::HandleShowFailed(int code, const std::string& description) {
    _showFailed = true;
    // Sent before CloseStep, whose callbacks may call Show again and replace the placement name.
    SendAdEvent(AdAnalyticsAction::FailedShow, 0.0);
    AdWrapper::Log("Rewarded show Failed. Code: " + std::to_string(code) +
                   ", Desc: " + (description.empty() ? std::string("No Description") : description));
    CloseStep();
}

void AdRewarded::CloseStep() {
    if (_rewarded) {
        // Cleared before the callbacks, so one reward is granted once even if a callback leads
        // back here.
        _rewarded = false;
        EventSuccess.Raise();
        _onSuccess.Run();
        SendAdEvent(AdAnalyticsAction::RewardReceived, 0.0);
        AdWrapper::Log("Rewarded is Recieved: " + _rewardText + ".");
    } else {
        EventFailure.Raise();
        _onFailure.Run();
    }
    // Closing is announced after success or failure, so its listeners run when the outcome is
    // already handled.
    EventClosed.Raise();
    _onClosed.Run();
    AdWrapper::Log("Rewarded is Closed.");
}

// The duration is meaningful for the Shown event alone; the other two actions pass zero.
void AdRewarded::SendAdEvent(AdAnalyticsAction action, double duration) {
    if (_analytics != nullptr) {
        _analytics->AdEvent(action, AdAnalyticsType::RewardedVideo, _sdk.PluginVersion(), _placeName,
                            duration);
    }
}

}  // namespace duskveil

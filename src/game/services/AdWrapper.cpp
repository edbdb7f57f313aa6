/*
 * Brings up the rewarded-video SDK for the game and gives static access to the wrapper in charge.
 * Awake claims the global pointer, builds the AdRewarded object, starts the SDK and subscribes to
 * the world's pause event, which HandleApplicationPause then passes on. OnDestroy undoes this. A
 * duplicate leaves Awake early with _isCurrent false, and that flag keeps its teardown from
 * touching the first one's state.
 */
#include "game/services/AdWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace duskveil {

namespace {
AdWrapper* gCurrent = nullptr;
bool gDebugLog = false;
}  // namespace

AdWrapper::AdWrapper(engine::ads::RewardedVideoSdk& sdk, AdWrapperSettings settings)
    : _sdk(sdk), _settings(std::move(settings)) {}

AdWrapper::~AdWrapper() {
    // Still true only when OnDestroy has not run on the instance in charge, so the global pointer
    // cannot be left dangling.
    if (_isCurrent) {
        gCurrent = nullptr;
    }
}

AdWrapper* AdWrapper::Current() {
    return gCurrent;
}

AdRewarded* AdWrapper::Rewarded() {
    return gCurrent != nullptr ? gCurrent->_rewarded.get() : nullptr;
}

void AdWrapper::Log(std::string_view text) {
    if (gDebugLog) {
        engine::log::Info("[AdWrapper] " + std::string(text));
    }
}

void AdWrapper::Awake() {
    if (gCurrent != nullptr) {
        engine::log::Error("AdWrapper: duplicate instance");
        return;
    }
    gCurrent = this;
    _isCurrent = true;
    gDebugLog = _settings.debugLog;

    Log("Version " + _sdk.PluginVersion());
    // Created before Init, so Rewarded() already returns an object when the SDK starts.
    _rewarded = std::make_unique<AdRewarded>(_sdk, world(), this);
    _sdk.SetClientSideCallbacks(true);
    // The advertiser id identifies the person: say that one arrived, never what it is.
    Log(std::string("Advertiser Id : ") + (_sdk.AdvertiserId().empty() ? "none" : "received"));
    if (_settings.debugLog) {
        _sdk.ValidateIntegration();
    }
    // With debugMode on, debugAndroidKey is used even if it is empty; there is no fallback to
    // androidKey.
    const std::string& key = _settings.debugMode ? _settings.debugAndroidKey : _settings.androidKey;
    _sdk.Init(key);
    _pauseSubscription =
        world().ApplicationPaused.Subscribe([this](bool paused) { HandleApplicationPause(paused); });
}

void AdWrapper::OnDestroy() {
    if (!_isCurrent) {
        return;
    }
    // The subscribed lambda captures `this`, so it must be removed before the component goes away.
    world().ApplicationPaused.Unsubscribe(_pauseSubscription);
    _rewarded.reset();
    gCurrent = nullptr;
    _isCurrent = false;
}

void AdWrapper::HandleApplicationPause(bool paused) {
    // The SDK hears of the pause first, then the wrapper's own listeners, then those of the
    // rewarded video.
    _sdk.OnApplicationPause(paused);
    EventPause.Raise(paused);
    if (_rewarded) {
        _rewarded->PauseEvent().Raise(paused);
    }
    Log(std::string("Application Pause: ") + (paused ? "True" : "False"));
}

}  // namespace duskveil

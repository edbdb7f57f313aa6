#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ads/RewardedVideoSdk.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/services/AdRewarded.h"

namespace duskveil {

// Settings of the rewarded-video service, from settings content: the app keys are
// configuration, never code.
struct AdWrapperSettings {
    bool debugLog = false;
    bool debugMode = false;  // use the development key
    std::string androidKey = "<None>";
    std::string debugAndroidKey;
};

// Starts the rewarded-video network and owns the one AdRewarded object. One component in the
// start scene; a second instance is a programming error (logged, the first stays in charge).
class AdWrapper : public engine::Component {
  public:
    // `sdk` belongs to the program's host and outlives the world.
    AdWrapper(engine::ads::RewardedVideoSdk& sdk, AdWrapperSettings settings);
    ~AdWrapper() override;

    static AdWrapper* Current();
    // The rewarded video; null before the wrapper exists.
    static AdRewarded* Rewarded();

    // "[AdWrapper] " + text, only with debug logging on.
    static void Log(std::string_view text);

    const AdWrapperSettings& Settings() const { return _settings; }

    engine::Event<bool> EventPause;

  protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

  private:
    void HandleApplicationPause(bool paused);

    engine::ads::RewardedVideoSdk& _sdk;
    AdWrapperSettings _settings;
    std::unique_ptr<AdRewarded> _rewarded;
    engine::SubscriptionId _pauseSubscription = 0;
    bool _isCurrent = false;
};

}  // namespace duskveil

#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine::ads {

// What a video network sends with a reward. The game only logs it.
struct RewardData {
    std::string name = "Coins";
    int amount = 1;
};

// The platform side of rewarded videos: what a video network offers the game. One instance per
// run, owned by the program's host and outliving the world. Everything happens on the main
// thread: a provider that works in the background delivers its events from the frame loop.
//
// Event order for one video that plays: Opened, Started, (RewardReceived when the viewer earned
// it), Ended, Closed; afterwards AvailabilityChanged reports whether another video is ready.
// A video that cannot play raises ShowFailed instead, and nothing else for that request.
class RewardedVideoSdk {
  public:
    virtual ~RewardedVideoSdk() = default;

    // A text naming the provider and its version, sent to analytics as the ad SDK's name.
    virtual std::string PluginVersion() const = 0;
    // Rewards are reported to the game directly rather than to a server.
    virtual void SetClientSideCallbacks(bool enabled) = 0;
    // An identifier of the person for ad targeting. It is personal: never log or store its value.
    virtual std::string AdvertiserId() const = 0;
    // Logs whether the provider is set up correctly (development builds).
    virtual void ValidateIntegration() = 0;
    // Starts the provider with the app key for the rewarded-video unit.
    virtual void Init(const std::string& appKey) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool paused) = 0;

    Event<> Opened;
    Event<> Closed;
    Event<bool> AvailabilityChanged;
    Event<> Started;
    Event<> Ended;
    Event<const RewardData&> RewardReceived;
    Event<int, const std::string&> ShowFailed;  // error code, description (may be empty)
};

}  // namespace engine::ads

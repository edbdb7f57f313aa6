#pragma once

#include <string>
#include <vector>

#include "engine/ads/RewardedVideoSdk.h"

namespace engine::ads {

// A provider driven by hand: its owner says when a video is available and how a shown video
// ends. Tests use it to play every branch of an offer without waiting for a real video.
class ManualRewardedVideoSdk : public RewardedVideoSdk {
  public:
    std::string PluginVersion() const override { return "manual 1.0"; }
    void SetClientSideCallbacks(bool enabled) override { clientSideCallbacks = enabled; }
    std::string AdvertiserId() const override { return "00000000-0000-0000-0000-000000000000"; }
    void ValidateIntegration() override { integrationValidated = true; }
    void Init(const std::string& key) override { appKey = key; }
    bool IsRewardedVideoAvailable() const override { return _available; }
    void ShowRewardedVideo(const std::string& placement) override;
    void OnApplicationPause(bool paused) override { pauseNotices.push_back(paused); }

    // Reports availability (raises AvailabilityChanged even when the value is unchanged, as
    // networks do).
    void SetAvailable(bool available);
    // Ends the video being shown: Started already ran at show time; with `rewarded` the reward
    // arrives first; then Ended and Closed, and the video is no longer available.
    void FinishVideo(bool rewarded);
    // The shown video fails to play.
    void FailShow(int code, const std::string& description);

    bool IsShowing() const { return _showing; }

    std::string appKey;
    bool clientSideCallbacks = false;
    bool integrationValidated = false;
    std::vector<std::string> shownPlacements;
    std::vector<bool> pauseNotices;

  private:
    bool _available = false;
    bool _showing = false;
};

}  // namespace engine::ads

#pragma once

#include <string>

#include "engine/ads/HouseVideoSettings.h"
#include "engine/ads/RewardedVideoSdk.h"

namespace engine::ads {

// The studio's own rewarded-video provider: instead of a network's video it plays a few seconds
// of the game's own picture (drawn by HouseVideoOverlay above everything), with a countdown and
// a close button. Watched to the end the video pays its reward; closed early it pays nothing.
// Availability is reported after a delay from the start and again after each video.
//
// It keeps its own clock: the overlay service ticks it every frame with real (unscaled) time,
// so a paused game or a slowed time scale does not stretch a video. Everything it raises is
// raised from a Tick, a Show or a Close on the main thread.
class HouseRewardedVideoSdk : public RewardedVideoSdk {
  public:
    static constexpr int kNoVideoCode = 509;
    static constexpr int kFailModeCode = 520;
    static constexpr const char* kLogPrefix = "[HouseAds] ";

    explicit HouseRewardedVideoSdk(HouseVideoSettings settings = {});

    std::string PluginVersion() const override { return "house 1.0"; }
    void SetClientSideCallbacks(bool enabled) override { _clientSideCallbacks = enabled; }
    std::string AdvertiserId() const override;
    void ValidateIntegration() override;
    void Init(const std::string& appKey) override;
    bool IsRewardedVideoAvailable() const override { return _available; }
    void ShowRewardedVideo(const std::string& placement) override;
    void OnApplicationPause(bool paused) override { _paused = paused; }

    // Advances the provider's clock by real seconds: the availability delay, the playing video.
    void Tick(float seconds);
    // The viewer pressed the close button: before the end the video pays nothing.
    void Close();

    const HouseVideoSettings& settings() const { return _settings; }
    HouseVideoMode mode() const { return _settings.mode; }
    // Takes effect for the next availability report and the next show.
    void SetMode(HouseVideoMode mode);

    bool IsStarted() const { return _started; }
    bool IsShowing() const { return _showing; }
    // Seconds of the video shown so far, and its length.
    float Elapsed() const { return _elapsed; }
    float Duration() const { return _settings.videoSeconds; }
    // Whole seconds until the reward, rounded up (0 once it is earned).
    int SecondsLeft() const;
    bool RewardEarned() const { return _rewardEarned; }
    const std::string& Placement() const { return _placement; }

  private:
    void Report(bool available);
    void ScheduleAvailability(float delay);
    void FinishVideo();
    void CloseVideo();

    HouseVideoSettings _settings;
    bool _clientSideCallbacks = false;
    bool _started = false;
    bool _paused = false;
    bool _available = false;
    // Seconds until the next availability report; negative when none is due.
    float _untilAvailable = -1.0f;
    bool _showing = false;
    bool _rewardEarned = false;
    float _elapsed = 0.0f;
    float _sinceEnd = 0.0f;
    std::string _placement;
    std::string _appKey;
};

}  // namespace engine::ads

/*
 * Plays a rewarded video without any clock: a show opens it, and it stays open until FinishVideo
 * or FailShow ends it.
 */
#include "engine/ads/ManualRewardedVideoSdk.h"

namespace engine::ads {

void ManualRewardedVideoSdk::ShowRewardedVideo(const std::string& placement) {
    // Recorded before the availability check, so refused requests are listed too.
    shownPlacements.push_back(placement);
    if (!_available) {
        ShowFailed.Raise(509, "No ads to show");
        return;
    }
    _showing = true;
    Opened.Raise();
    Started.Raise();
}

void ManualRewardedVideoSdk::SetAvailable(bool available) {
    _available = available;
    AvailabilityChanged.Raise(available);
}

void ManualRewardedVideoSdk::FinishVideo(bool rewarded) {
    if (!_showing) {
        return;
    }
    _showing = false;
    if (rewarded) {
        RewardReceived.Raise(RewardData{});
    }
    Ended.Raise();
    _available = false;
    Closed.Raise();
    AvailabilityChanged.Raise(false);
}

void ManualRewardedVideoSdk::FailShow(int code, const std::string& description) {
    if (!_showing) {
        return;
    }
    // Availability is left as it was, unlike after FinishVideo, so another show can follow.
    _showing = false;
    ShowFailed.Raise(code, description);
}

}  // namespace engine::ads

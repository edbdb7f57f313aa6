/*
 * Simulates a rewarded video with a clock advanced by Tick: a countdown leads to an availability
 * report, a show withdraws that report and starts the playing time, and the end or an early close
 * leads back to the countdown. Two timers carry this, _untilAvailable between videos and _elapsed
 * during one, and _showing decides which of them runs. Init has to come first, because until then
 * Tick does nothing and a show fails. Events are raised synchronously, so state is set before each
 * raise and handlers can query the provider.
 */
#include "engine/ads/HouseRewardedVideoSdk.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine::ads {

namespace {

void Log(const std::string& text) {
    log::Info(HouseRewardedVideoSdk::kLogPrefix + text);
}

void Warn(const std::string& text) {
    log::Warning(HouseRewardedVideoSdk::kLogPrefix + text);
}

std::string Seconds(float seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f s", static_cast<double>(seconds));
    return buffer;
}

// The house key form: eight hexadecimal characters, as the development key is.
bool IsKeyForm(const std::string& key) {
    if (key.size() != 8) {
        return false;
    }
    for (const char c : key) {
        // The cast matters: isxdigit is undefined for negative values, which a plain char can hold
        // for non-ASCII bytes.
        if (std::isxdigit(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view HouseVideoModeName(HouseVideoMode mode) {
    switch (mode) {
        case HouseVideoMode::Normal:
            return "Normal";
        case HouseVideoMode::NeverReady:
            return "NeverReady";
        case HouseVideoMode::FailShow:
            return "FailShow";
        case HouseVideoMode::Instant:
            return "Instant";
    }
    // Reached only by a value outside the enumerators, for example one cast from an integer.
    return {};
}

// The match is exact and case-sensitive, so "normal" gives nullopt. A new mode must be added to
// this list as well as to the switch above, or its name will not be found here.
std::optional<HouseVideoMode> HouseVideoModeFromName(std::string_view name) {
    for (HouseVideoMode mode : {HouseVideoMode::Normal, HouseVideoMode::NeverReady, HouseVideoMode::FailShow,
                                HouseVideoMode::Instant}) {
        if (HouseVideoModeName(mode) == name) {
            return mode;
        }
    }
    return std::nullopt;
}

HouseRewardedVideoSdk::HouseRewardedVideoSdk(HouseVideoSettings settings) : _settings(settings) {}

std::string HouseRewardedVideoSdk::AdvertiserId() const {
    // The house provider targets nobody; it still hands out an id of the usual form, so the
    // game's handling of a personal identifier is exercised.
    return "5e1d0c3b-7a2f-4c8e-9b6d-2f4a8c1e7d30";
}

void HouseRewardedVideoSdk::ValidateIntegration() {
    Log(std::string("Integration: client-side rewards ") + (_clientSideCallbacks ? "on" : "OFF") + ", mode " +
        std::string(HouseVideoModeName(_settings.mode)) + ", videos of " + Seconds(_settings.videoSeconds) +
        ", first after " + Seconds(_settings.firstVideoDelay) + ", next after " +
        Seconds(_settings.nextVideoDelay) + ".");
    if (!_clientSideCallbacks) {
        Warn("Integration: rewards are only reported to the game with client-side callbacks.");
    }
}

void HouseRewardedVideoSdk::Init(const std::string& appKey) {
    // A second start would schedule availability again and restart the first delay.
    if (_started) {
        Warn("Init called twice; the first start stands.");
        return;
    }
    // Set before scheduling: with a zero delay or Instant mode the availability event is raised
    // inside this call, and a handler may show a video straight away.
    _started = true;
    _appKey = appKey;
    // The key itself is not logged: it is configuration, not something for a log file.
    if (!IsKeyForm(appKey)) {
        // A malformed key only warns; the provider starts all the same.
        Warn("The app key is not of the house form (8 hexadecimal characters); set it in the ad settings.");
    }
    Log("Started in mode " + std::string(HouseVideoModeName(_settings.mode)) + ".");
    ScheduleAvailability(_settings.firstVideoDelay);
}

void HouseRewardedVideoSdk::SetMode(HouseVideoMode mode) {
    _settings.mode = mode;
    Log("Mode " + std::string(HouseVideoModeName(mode)) + ".");
    // Before the start Init does the scheduling, and during a video CloseVideo does; both read the
    // new mode then, so nothing is scheduled here.
    if (!_started || _showing) {
        return;
    }
    if (mode == HouseVideoMode::NeverReady) {
        // Cancels a countdown in progress; a video already offered is withdrawn as well, so
        // listeners hear of it at once.
        _untilAvailable = -1.0f;
        if (_available) {
            Report(false);
        }
    } else if (!_available) {
        // This restarts a running countdown: with 1 s left of a 5 s delay, the wait becomes
        // nextVideoDelay again. A video that is already available stays so, with no new report.
        ScheduleAvailability(mode == HouseVideoMode::Instant ? 0.0f : _settings.nextVideoDelay);
    }
}

int HouseRewardedVideoSdk::SecondsLeft() const {
    if (_rewardEarned) {
        return 0;
    }
    // Rounding up keeps the count at 1 until the end: 2.1 s into a 5 s video leaves 2.9 s, shown
    // as 3.
    return static_cast<int>(std::ceil(std::max(0.0f, _settings.videoSeconds - _elapsed)));
}

// Starts the wait for the next video, or reports it before returning when the wait is zero. The
// current mode overrides the delay passed in.
void HouseRewardedVideoSdk::ScheduleAvailability(float delay) {
    if (_settings.mode == HouseVideoMode::NeverReady) {
        _untilAvailable = -1.0f;
        return;
    }
    if (_settings.mode == HouseVideoMode::Instant) {
        delay = 0.0f;
    }
    // A negative delay counts as zero, because a negative _untilAvailable means that no report is
    // due.
    _untilAvailable = std::max(0.0f, delay);
    if (_untilAvailable == 0.0f) {
        Report(true);
    }
}

void HouseRewardedVideoSdk::Report(bool available) {
    _available = available;
    // Any report ends the pending countdown, so the same video is not announced twice.
    _untilAvailable = -1.0f;
    if (available) {
        Log("A video is available.");
    }
    AvailabilityChanged.Raise(available);
}

void HouseRewardedVideoSdk::Tick(float seconds) {
    // While paused, both the countdown and the playing video stand still.
    if (!_started || _paused || seconds <= 0.0f) {
        return;
    }
    if (_showing) {
        // Capped at the length, so a long frame cannot overshoot: 4.9 s plus a 0.2 s tick gives
        // 5.0 s in a 5 s video. That tick pays the reward, and closeDelay is counted from the next
        // one.
        _elapsed = std::min(_elapsed + seconds, _settings.videoSeconds);
        if (!_rewardEarned && _elapsed >= _settings.videoSeconds) {
            FinishVideo();
        } else if (_rewardEarned) {
            _sinceEnd += seconds;
            if (_sinceEnd >= _settings.closeDelay) {
                CloseVideo();
            }
        }
        return;
    }
    // The -1 that marks no pending report fails this test, so an idle provider stays idle.
    if (_untilAvailable > 0.0f) {
        _untilAvailable -= seconds;
        if (_untilAvailable <= 0.0f) {
            Report(true);
        }
    }
}

void HouseRewardedVideoSdk::ShowRewardedVideo(const std::string& placement) {
    if (_showing) {
        Warn("A video is already showing; the request at " + placement + " is ignored.");
        // No ShowFailed here: listeners would hear a failure while the first video is still
        // playing.
        return;
    }
    if (!_started || !_available) {
        Log("No video to show at " + placement + ".");
        ShowFailed.Raise(kNoVideoCode, "No video available");
        return;
    }
    // The video is not used up by this failure: _available stays true, so the next show fails the
    // same way.
    if (_settings.mode == HouseVideoMode::FailShow) {
        Log("Show at " + placement + " fails (mode FailShow).");
        ShowFailed.Raise(kFailModeCode, "The house video failed to play (FailShow mode)");
        return;
    }
    _placement = placement;
    // The whole state of the new video is in place before the first event below, since handlers
    // may ask for the placement, the time or the reward.
    _showing = true;
    _rewardEarned = false;
    _elapsed = 0.0f;
    _sinceEnd = 0.0f;
    Log("Showing a video of " + Seconds(_settings.videoSeconds) + " at " + placement + ".");
    // The video is used up: no other offer may count on one until the next is ready.
    Report(false);
    Opened.Raise();
    Started.Raise();
    if (_settings.mode == HouseVideoMode::Instant) {
        // In this mode the reward, Ended, Closed and the next availability report are all raised
        // before the show call returns. The elapsed time is moved to the end first, so handlers
        // see a complete video.
        _elapsed = _settings.videoSeconds;
        FinishVideo();
        CloseVideo();
    }
}

void HouseRewardedVideoSdk::FinishVideo() {
    // From here on Tick counts towards the automatic close instead of paying again, and a later
    // Close skips its own Ended.
    _rewardEarned = true;
    _sinceEnd = 0.0f;
    Log("Watched to the end at " + _placement + ": reward.");
    RewardReceived.Raise(RewardData{});
    Ended.Raise();
}

void HouseRewardedVideoSdk::Close() {
    if (!_showing) {
        return;
    }
    // An early close raises Ended here without a reward; after the end FinishVideo has already
    // raised it.
    if (!_rewardEarned) {
        Log("Closed after " + Seconds(_elapsed) + " of " + Seconds(_settings.videoSeconds) + " at " +
            _placement + ": no reward.");
        Ended.Raise();
    }
    CloseVideo();
}

void HouseRewardedVideoSdk::CloseVideo() {
    // Cleared before Closed, so handlers see no open video. The next one is scheduled only after
    // Closed, which keeps its availability report last even with a zero delay.
    _showing = false;
    Closed.Raise();
    ScheduleAvailability(_settings.nextVideoDelay);
}

}  // namespace engine::ads

/*
 * Sends game events to a local log and, when a collector is configured, to an uploader. Awake
 * makes the component the current one, draws a session id and starts the services; the static
 * Track calls then go through gCurrent to Send, which builds one event and passes it to each
 * service that started. Rewarded-video events arrive through AdEvent and go to the log alone. A
 * null service pointer switches that path off. OnDestroy closes the services and clears gCurrent,
 * after which Track does nothing.
 */
#include "game/services/StatsWrapper.h"

#include <iomanip>
#include <sstream>

#include "engine/analytics/EventLog.h"
#include "engine/analytics/EventUploader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/social/SocialSdk.h"
#include "game/services/AdWrapper.h"

#ifndef DUSKVEIL_VERSION
// Used when the build defines no version; NewEvent writes it into each event's build field.
#define DUSKVEIL_VERSION "0"
#endif

namespace duskveil {

namespace {
StatsWrapper* gCurrent = nullptr;
bool gDebugLog = false;

std::string Bool(bool value) {
    return value ? "True" : "False";
}

std::string_view ActionName(AdAnalyticsAction action) {
    switch (action) {
        case AdAnalyticsAction::Shown:
            return "Shown";
        case AdAnalyticsAction::FailedShow:
            return "FailedShow";
        case AdAnalyticsAction::RewardReceived:
            return "RewardReceived";
    }
    // Reached only by a value without a case above, which is then logged with an empty action.
    return "";
}
}  // namespace

StatsWrapper::StatsWrapper(AnalyticsSettings settings, std::filesystem::path dataDir,
                           engine::social::SocialSdk& social, engine::analytics::HttpPoster poster)
    : _settings(std::move(settings)),
      _dataDir(std::move(dataDir)),
      _social(social),
      _poster(std::move(poster)),
      _timers([this] { return world().time().realtimeSinceStartup; }) {}

// Covers an end without OnDestroy. After OnDestroy _isCurrent is already false, so a later
// instance's gCurrent is left alone.
StatsWrapper::~StatsWrapper() {
    if (_isCurrent) {
        gCurrent = nullptr;
    }
}

StatsWrapper* StatsWrapper::Current() {
    return gCurrent;
}

std::filesystem::path StatsWrapper::Folder() const {
    return _dataDir / "analytics";
}

std::size_t StatsWrapper::UploadedEvents() const {
    return _uploader ? _uploader->DeliveredEvents() : 0;
}

void StatsWrapper::Log(std::string_view text) {
    if (gDebugLog) {
        engine::log::Info("[StatsWrapper] " + std::string(text));
    }
}

void StatsWrapper::Awake() {
    // The later instance stays idle: it starts no service, and its _isCurrent stays false, so its
    // end does not clear the first one's pointer.
    if (gCurrent != nullptr) {
        engine::log::Error("StatsWrapper: duplicate instance");
        return;
    }
    gCurrent = this;
    _isCurrent = true;
    // Set before the services start, so that their own debug lines already follow the setting.
    gDebugLog = _settings.debugLog;
    // Must come before StartSecondAnalytics, which hands the id to the uploader. NewEvent puts the
    // same id into each event.
    _session = engine::analytics::NewSessionId();
    StartSocial();
    StartSecondAnalytics();
    StartAnalytics();
}

void StatsWrapper::OnDestroy() {
    if (!_isCurrent) {
        return;
    }
    // Comes first, so the rewarded video no longer points at this object while the services are
    // being closed.
    if (AdRewarded* rewarded = AdWrapper::Rewarded()) {
        rewarded->SetAnalytics(nullptr);  // the rewarded video outlives nothing of ours
    }
    // The uploader's closing flush runs here, bounded by its closing time.
    _uploader.reset();
    _log.reset();
    gCurrent = nullptr;
    _isCurrent = false;
}

void StatsWrapper::StartSocial() {
    _social.Start(
        [](const engine::social::SocialSdk::State& state) {
            engine::log::Info("IsLoggedIn='" + Bool(state.isLoggedIn) + "' IsInitialized='" +
                              Bool(state.isInitialized) + "', AppID='" + state.appId + "'");
        },
        [](bool visible) { engine::log::Info("Social visibility: " + Bool(visible)); });
}

// Leaves _uploader null when no collector is set or the start fails; Send then skips it, and the
// local log works on its own.
void StatsWrapper::StartSecondAnalytics() {
    if (!_settings.HasCollector()) {
        Log("Second analytics is off: no collector configured.");
        return;
    }
    engine::analytics::EventUploader::Options options;
    options.url = _settings.collectorUrl;
    options.key = _settings.collectorKey;
    options.batchSize = static_cast<std::size_t>(_settings.uploadBatchSize);
    options.intervalSeconds = _settings.uploadIntervalSeconds;
    std::string error;
    _uploader =
        engine::analytics::EventUploader::Start(Folder() / "outbox", _session, options, &error, _poster);
    if (_uploader == nullptr) {
        engine::log::Warning("[StatsWrapper] Second analytics did not start: " + error);
        return;
    }
    Log("Second analytics initialized.");
}

void StatsWrapper::StartAnalytics() {
    engine::analytics::EventLog::Options options;
    options.maxBytes = static_cast<std::uintmax_t>(_settings.logMaxBytes);
    options.keepFiles = _settings.logKeepFiles;
    std::string error;
    _log = engine::analytics::EventLog::Open(Folder(), options, &error);
    if (_log == nullptr) {
        engine::log::Warning("[StatsWrapper] Analytics did not start: " + error);
        return;
    }
    Log("Analytics initialized.");
}

// The ":" after the name is added even for an empty list, and further pairs are joined by ":". The
// name "LevelCompleted" with the pairs (level, 12) and (stars, 3) gives
// "LevelCompleted:level12:stars3".
std::string StatsWrapper::DesignEventId(std::string_view name, const Properties& properties) {
    std::string id(name);
    id += ':';
    for (std::size_t i = 0; i < properties.size(); ++i) {
        id += (i == 0 ? "" : ":") + properties[i].first + properties[i].second;
    }
    return id;
}

engine::analytics::AnalyticsEvent StatsWrapper::NewEvent(std::string kind, std::string name) {
    engine::analytics::AnalyticsEvent event;
    event.time = engine::analytics::UtcTimestampNow();
    event.session = _session;
    event.build = DUSKVEIL_VERSION;
    // Counts from 1 over design and ad events together. Ad events skip the uploader, so the
    // numbers it receives can have gaps.
    event.seq = ++_seq;
    event.kind = std::move(kind);
    event.name = std::move(name);
    return event;
}

void StatsWrapper::Track(TrackId id) {
    if (gCurrent != nullptr) {
        gCurrent->Send(id, nullptr);
    }
}

void StatsWrapper::Track(TrackId id, std::string_view key, std::string_view value) {
    Track(id, Properties{{std::string(key), std::string(value)}});
}

void StatsWrapper::Track(TrackId id, std::string_view key, int value) {
    Track(id, key, std::to_string(value));
}

// Passes a pointer even for an empty list, so Send treats it differently from Track(id): the
// logged id is then "Name:" rather than "Name".
void StatsWrapper::Track(TrackId id, const Properties& properties) {
    if (gCurrent != nullptr) {
        gCurrent->Send(id, &properties);
    }
}

// A null properties pointer means the event was tracked without properties. With neither service
// running, the event is still built and numbered, and only the debug line may appear.
void StatsWrapper::Send(TrackId id, const Properties* properties) {
    const std::string name(ToName(id));
    engine::analytics::AnalyticsEvent event = NewEvent("design", name);
    if (properties != nullptr) {
        event.properties = *properties;
    }
    if (_uploader) {
        _uploader->Enqueue(event);  // the second service takes the name and the property map
    }
    if (_log) {
        // Filled in after the uploader has been handed the event, because only the log uses the
        // joined id.
        event.designEvent = properties == nullptr ? name : DesignEventId(name, *properties);
        _log->Append(event);
    }
    if (properties == nullptr) {
        Log("Event: <b>" + name + "</b>.");
        return;
    }
    // Log tests the flag as well; testing it here avoids building the pair list for nothing.
    if (gDebugLog) {
        std::string pairs;
        for (std::size_t i = 0; i < properties->size(); ++i) {
            pairs += (i == 0 ? "" : ",") + (*properties)[i].first + "=" + (*properties)[i].second;
        }
        Log("TrackEventProperty: <b>" + name + "</b> (" + pairs + ")");
    }
}

void StatsWrapper::StartTimer(std::string_view name) {
    _timers.Start(name);
}
void StatsWrapper::PauseTimer(std::string_view name) {
    _timers.Pause(name);
}
void StatsWrapper::ResumeTimer(std::string_view name) {
    _timers.Resume(name);
}
double StatsWrapper::StopTimer(std::string_view name) {
    return _timers.Stop(name);
}

void StatsWrapper::AdEvent(AdAnalyticsAction action, AdAnalyticsType type, std::string_view sdkName,
                           std::string_view placement, double durationSeconds) {
    (void)type;  // rewarded videos are the game's only ads
    // Returns before NewEvent, so an ad event that is not logged uses up no sequence number.
    if (!_log) {
        return;
    }
    engine::analytics::AnalyticsEvent event = NewEvent("ad", "RewardedVideo");
    std::ostringstream duration;
    // Two decimals in fixed notation: 7.5 seconds is logged as "7.50".
    duration << std::fixed << std::setprecision(2) << durationSeconds;
    event.properties = {{"action", std::string(ActionName(action))},
                        {"sdk", std::string(sdkName)},
                        {"placement", std::string(placement)},
                        {"duration", duration.str()}};
    _log->Append(event);
}

}  // namespace duskveil

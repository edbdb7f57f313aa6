#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/analytics/AnalyticsEvent.h"
#include "engine/analytics/AnalyticsTimers.h"
#include "engine/analytics/HttpPost.h"
#include "engine/core/Component.h"
#include "game/services/AdAnalytics.h"
#include "game/services/AnalyticsSettings.h"
#include "game/services/TrackId.h"

namespace engine::analytics {
class EventLog;
class EventUploader;
}  // namespace engine::analytics
namespace engine::social {
class SocialSdk;
}

namespace duskveil {

// The game's one analytics facade. Game code names an event by its TrackId, with properties
// when it has any; the facade hands it to every analytics service that started:
//  - the analytics service (a local event log in the data folder), as a design event whose id
//    is the name, or the name, ":" and the pairs written key-then-value joined by ":"
//    ("LevelCompleted:level12");
//  - the second service (the uploader to a collector, when one is configured), by name with a
//    property map.
// A service that failed to start receives nothing; the game goes on. The social service is only
// started. The facade also keeps the rewarded video's timers and ad events (AdAnalytics).
//
// One component in the start scene; the operations are static and safe at any time (before the
// component exists or after it is gone they do nothing).
class StatsWrapper : public engine::Component, public AdAnalytics {
  public:
    using Properties = std::vector<std::pair<std::string, std::string>>;

    // `social` belongs to the host and outlives the world. `poster` defaults to HTTP(S) through
    // libcurl (tests give their own).
    StatsWrapper(AnalyticsSettings settings, std::filesystem::path dataDir, engine::social::SocialSdk& social,
                 engine::analytics::HttpPoster poster = {});
    ~StatsWrapper() override;

    static StatsWrapper* Current();

    static void Track(TrackId id);
    static void Track(TrackId id, std::string_view key, std::string_view value);
    static void Track(TrackId id, std::string_view key, int value);
    static void Track(TrackId id, const Properties& properties);
    // "[StatsWrapper] " + text, only with debug logging on.
    static void Log(std::string_view text);

    // "Name:k1v1:k2v2"; "Name:" for an empty list.
    static std::string DesignEventId(std::string_view name, const Properties& properties);

    bool IsAnalyticsReady() const { return _log != nullptr; }
    bool IsSecondAnalyticsReady() const { return _uploader != nullptr; }
    const std::string& SessionId() const { return _session; }
    const AnalyticsSettings& Settings() const { return _settings; }
    std::filesystem::path Folder() const;
    // Events the uploader has had acknowledged this run (the console shows it).
    std::size_t UploadedEvents() const;

    // ---- AdAnalytics ----
    void StartTimer(std::string_view name) override;
    void PauseTimer(std::string_view name) override;
    void ResumeTimer(std::string_view name) override;
    double StopTimer(std::string_view name) override;
    void AdEvent(AdAnalyticsAction action, AdAnalyticsType type, std::string_view sdkName,
                 std::string_view placement, double durationSeconds) override;

  protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

  private:
    void StartSocial();
    void StartSecondAnalytics();
    void StartAnalytics();
    void Send(TrackId id, const Properties* properties);
    engine::analytics::AnalyticsEvent NewEvent(std::string kind, std::string name);

    AnalyticsSettings _settings;
    std::filesystem::path _dataDir;
    engine::social::SocialSdk& _social;
    engine::analytics::HttpPoster _poster;
    std::string _session;
    std::int64_t _seq = 0;
    std::unique_ptr<engine::analytics::EventLog> _log;
    std::unique_ptr<engine::analytics::EventUploader> _uploader;
    engine::analytics::AnalyticsTimers _timers;
    bool _isCurrent = false;
};

}  // namespace duskveil

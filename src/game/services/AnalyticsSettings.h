#pragma once

#include <filesystem>
#include <string>

#include "game/data/ContentJson.h"

namespace duskveil {

// How the game's analytics run, from content/analytics/analytics.json (described in the
// README there). The collector's address and key are configuration, never code; with either
// left empty the uploader does not start and events stay in the local log.
struct AnalyticsSettings {
    bool debugLog = false;
    int logMaxBytes = 1024 * 1024;
    int logKeepFiles = 3;
    std::string collectorUrl;
    std::string collectorKey;
    int uploadBatchSize = 50;
    float uploadIntervalSeconds = 30.0f;
    std::string socialAppId;

    bool HasCollector() const { return !collectorUrl.empty() || !collectorKey.empty(); }

    static std::filesystem::path DefaultPath(const std::filesystem::path& contentDir) {
        return contentDir / "analytics" / "analytics.json";
    }
    static ContentLoadResult<AnalyticsSettings> Load(const std::filesystem::path& file);
};

}  // namespace duskveil

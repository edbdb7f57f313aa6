/*
 * Reads the analytics settings from JSON and checks the collector values beyond their type. Load
 * fills the struct through one chain of && checks that stops at the first failing field, then
 * passes a non-empty address and key to EventUploader's own checks. Errors from both stages
 * collect in the reader, which decides the result.
 */
#include "game/services/AnalyticsSettings.h"

#include "engine/analytics/EventUploader.h"

namespace duskveil {

ContentLoadResult<AnalyticsSettings> AnalyticsSettings::Load(const std::filesystem::path& file) {
    ContentJson reader(file.string());
    AnalyticsSettings s;
    const auto json = reader.Read(file);
    // Numbers have lower limits: a logMaxBytes of 4095 is refused and 4096 accepted, while
    // logKeepFiles may be 0 but uploadBatchSize must be at least 1.
    const bool read =
        json && reader.IsObject(*json, "") &&
        reader.OnlyMembers(*json, "",
                           {"debugLog", "logMaxBytes", "logKeepFiles", "collectorUrl", "collectorKey",
                            "uploadBatchSize", "uploadIntervalSeconds", "socialAppId"}) &&
        reader.Bool(*json, "", "debugLog", s.debugLog) &&
        reader.Int(*json, "", "logMaxBytes", s.logMaxBytes, 4096) &&
        reader.Int(*json, "", "logKeepFiles", s.logKeepFiles, 0) &&
        reader.String(*json, "", "collectorUrl", s.collectorUrl, true) &&
        reader.String(*json, "", "collectorKey", s.collectorKey, true) &&
        reader.Int(*json, "", "uploadBatchSize", s.uploadBatchSize, 1) &&
        reader.Float(*json, "", "uploadIntervalSeconds", s.uploadIntervalSeconds, 0.05f) &&
        reader.String(*json, "", "socialAppId", s.socialAppId, true);
    // An empty address skips this check and is accepted. CheckAddress answers with the reason for
    // a refusal, or an empty string when it has none.
    if (read && !s.collectorUrl.empty()) {
        if (const std::string why = engine::analytics::EventUploader::CheckAddress(s.collectorUrl);
            !why.empty()) {
            reader.Fail("collectorUrl", why);
        }
    }
    // Guarded by `read` as well, so a file that failed above keeps its first error.
    if (read && !s.collectorKey.empty()) {
        if (const std::string why = engine::analytics::EventUploader::CheckKey(s.collectorKey);
            !why.empty()) {
            reader.Fail("collectorKey", why);
        }
    }
    if (reader.Failed()) {
        return ContentLoadResult<AnalyticsSettings>::Fail(reader.Error());
    }
    return {std::move(s), {}};
}

}  // namespace duskveil

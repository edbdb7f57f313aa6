/*
 * Turns the ad settings JSON into an AdSettingsContent, refusing the file at the first problem.
 * Load reads the document and walks a chain of && checks that fill the wrapper settings, then
 * hands the nested house object to ReadHouse, which uses ReadMode for the mode name. The shared
 * ContentJson reader carries the error, and Load asks it at the end whether to return the content
 * or a failure.
 */
#include "game/services/AdSettingsContent.h"

#include <string>

namespace duskveil {

namespace {

using Json = ContentJson::Json;

// Leaves `out` untouched unless the name is known. The error text lists the accepted names by
// hand, so a new mode has to be added there too.
bool ReadMode(ContentJson& reader, const Json& house, engine::ads::HouseVideoMode& out) {
    std::string name;
    if (!reader.String(house, "house", "mode", name)) {
        return false;
    }
    if (auto mode = engine::ads::HouseVideoModeFromName(name)) {
        out = *mode;
        return true;
    }
    return reader.Fail("house.mode",
                       "unknown mode \"" + name + "\" (Normal, NeverReady, FailShow or Instant)");
}

bool ReadHouse(ContentJson& reader, const Json& house, engine::ads::HouseVideoSettings& out) {
    if (!reader.OnlyMembers(house, "house",
                            {"mode", "firstVideoDelay", "nextVideoDelay", "videoSeconds", "closeDelay"}) ||
        !ReadMode(reader, house, out.mode) ||
        !reader.Float(house, "house", "firstVideoDelay", out.firstVideoDelay, 0.0f) ||
        !reader.Float(house, "house", "nextVideoDelay", out.nextVideoDelay, 0.0f) ||
        !reader.Float(house, "house", "videoSeconds", out.videoSeconds, 0.0f) ||
        !reader.Float(house, "house", "closeDelay", out.closeDelay, 0.0f)) {
        return false;
    }
    // Zero is refused here along with negatives: 0 fails with this message, 0.5 passes.
    if (out.videoSeconds <= 0.0f) {
        return reader.Fail("house.videoSeconds", "must be above 0 (a video of no length cannot be watched)");
    }
    return true;
}

}  // namespace

ContentLoadResult<AdSettingsContent> AdSettingsContent::Load(const std::filesystem::path& file) {
    ContentJson reader(file.string());
    AdSettingsContent content;
    // Stays null until reader.Object succeeds. The short-circuit order below makes sure ReadHouse
    // dereferences it only after that.
    const Json* house = nullptr;
    std::optional<Json> json = reader.Read(file);
    (void)(json && reader.IsObject(*json, "") &&
           reader.OnlyMembers(*json, "",
                              {"debugLog", "debugMode", "androidKey", "debugAndroidKey", "house"}) &&
           reader.Bool(*json, "", "debugLog", content.wrapper.debugLog) &&
           reader.Bool(*json, "", "debugMode", content.wrapper.debugMode) &&
           reader.String(*json, "", "androidKey", content.wrapper.androidKey) &&
           reader.String(*json, "", "debugAndroidKey", content.wrapper.debugAndroidKey) &&
           reader.Object(*json, "", "house", house) && ReadHouse(reader, *house, content.house));
    // The outcome rests on the reader's error state, since the value of the chain above is
    // discarded. Partly filled content is dropped on failure.
    if (reader.Failed()) {
        return ContentLoadResult<AdSettingsContent>::Fail(reader.Error());
    }
    return {std::move(content), {}};
}

}  // namespace duskveil

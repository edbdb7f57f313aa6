#pragma once

#include <filesystem>

#include "engine/ads/HouseVideoSettings.h"
#include "game/data/ContentJson.h"
#include "game/services/AdWrapper.h"

namespace duskveil {

// The rewarded-video settings as the designers wrote them in content/data/ad-settings.json:
// the wrapper's switches and app keys, and how the house provider behaves.
//
//   {"debugLog": true, "debugMode": false, "androidKey": "...", "debugAndroidKey": "...",
//    "house": {"mode": "Normal", "firstVideoDelay": 3, "nextVideoDelay": 5,
//              "videoSeconds": 5, "closeDelay": 1.5}}
//
// content/data/README.md describes the fields and their rules.
struct AdSettingsContent {
    AdWrapperSettings wrapper;
    engine::ads::HouseVideoSettings house;

    static std::filesystem::path DefaultPath(const std::filesystem::path& contentDir) {
        return contentDir / "data" / "ad-settings.json";
    }
    // The first problem found, naming file and field.
    static ContentLoadResult<AdSettingsContent> Load(const std::filesystem::path& file);
};

}  // namespace duskveil

/*
 * Gathers what is needed to play a run again: the host's start options, remote values and store go
 * in as settings when the session is made, and screen sizes and level jumps follow while frames
 * run. Both ways of writing the recording out attach a hash of the world and the store at that
 * moment, which a replay compares with its own end state. The session keeps a reference to the
 * host, so the host must outlive it.
 */
#include "RecordingSession.h"

#include <cstdio>
#include <filesystem>

#include "RecordedSettings.h"
#include "engine/ads/HouseVideoSettings.h"
#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/render/Screen.h"
#include "game/frame/GameHost.h"
#include "game/frame/StateHash.h"
#include "game/services/LanguageId.h"
#include "game/services/RemoteValuesService.h"

namespace duskveil {
namespace {

// Enough digits that the float reads back as the same float.
std::string Decimal(float value) {
    // For example, 0.1f is written as 0.100000001.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

}  // namespace

RecordingSession::RecordingSession(GameHost& host, const std::filesystem::path& file, const std::string& mode)
    : _host(host), _recorder(host.world(), file) {
    const GameHostOptions& options = host.options();
    _recorder.SetSetting(recorded::kMode, mode);
    _recorder.SetSetting(recorded::kSeed, std::to_string(options.seed));
    _recorder.SetSetting(recorded::kLevel, std::to_string(options.startLevel));
    _recorder.SetSetting(recorded::kLanguage, options.deviceLanguage);
    if (!options.levelList.empty()) {
        // Where the levels came from: a replay must play the same maps.
        _recorder.SetSetting(recorded::kLevelList, std::filesystem::absolute(options.levelList).string());
    }
    // Settings such as this one are written only when the run has them, and the replay takes a
    // missing one as not set.
    if (options.language) {
        _recorder.SetSetting(recorded::kInterfaceLanguage, std::string(LanguageIdName(*options.language)));
    }
    // The order is top, right, bottom, left; HostOptions in the replay reads the four by position.
    const engine::SafeAreaInsets& insets = options.safeArea;
    _recorder.SetSetting(recorded::kSafeArea, Decimal(insets.top) + "," + Decimal(insets.right) + "," +
                                                  Decimal(insets.bottom) + "," + Decimal(insets.left));
    if (options.adsMode) {
        _recorder.SetSetting(recorded::kAdsMode, std::string(engine::ads::HouseVideoModeName(*options.adsMode)));
    }
    _recorder.SetSetting(recorded::kRemoteDelay, Decimal(options.remoteConfigDelay));
    const std::filesystem::path remote = options.remoteConfig.empty()
                                             ? RemoteValuesService::DefaultPath(options.dataDir)
                                             : options.remoteConfig;
    // The text itself is recorded, not the path, so a later change to the file cannot alter a
    // replay. If the read fails the setting is left out, and the replay runs without a values
    // file.
    const engine::TextFileResult remoteText =
        engine::ReadTextFile(remote, RemoteValuesService::kMaxFileBytes);
    if (remoteText.Ok()) {
        _recorder.SetSetting(recorded::kRemoteValues, remoteText.text);
    }
    // Taken here because play changes the store, and a replay has to begin from the values the run
    // began with.
    _recorder.SetSetting(recorded::kStore, recorded::EncodeStore(host.store().Store()));
    NoteScreen();
}

void RecordingSession::AddLevelJump(int level) {
    _recorder.AddCommand(recorded::LevelJumpCommand(level));
}

void RecordingSession::NoteScreen() {
    const auto* screen = _host.world().GetService<engine::Screen>();
    // The last size starts at 0 by 0, so the first call notes a real size; later calls write only
    // when the width or height has changed.
    if (screen != nullptr && (screen->width() != _lastWidth || screen->height() != _lastHeight)) {
        _lastWidth = screen->width();
        _lastHeight = screen->height();
        _recorder.SetSetting(recorded::kScreen, std::to_string(_lastWidth) + "x" + std::to_string(_lastHeight));
    }
}

std::string RecordingSession::StateHashHex() const {
    // RunReplay hashes the same pair, world and store. The two must stay alike, or matching runs
    // would be reported as diverged.
    return StateHash::Hex(StateHash::Of(_host.world(), _host.store().Store()));
}

bool RecordingSession::Finish() {
    std::string error;
    if (!_recorder.Finish(StateHashHex(), &error)) {
        engine::log::Error("Recording: cannot write " + _recorder.file().string() + ": " + error);
        return false;
    }
    return true;
}

bool RecordingSession::SaveCopy(const std::filesystem::path& file) {
    std::string error;
    if (!_recorder.SaveCopy(file, StateHashHex(), &error)) {
        engine::log::Error("Recording: cannot write " + file.string() + ": " + error);
        return false;
    }
    return true;
}

}  // namespace duskveil

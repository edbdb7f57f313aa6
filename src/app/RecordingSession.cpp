#include "RecordingSession.h"

#include "RecordedSettings.h"
#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/render/Screen.h"
#include "game/frame/GameHost.h"
#include "game/frame/StateHash.h"
#include "game/services/RemoteValuesService.h"

namespace duskveil {

RecordingSession::RecordingSession(GameHost& host, const std::string& mode) : _host(host), _recorder(host.world()) {
    const GameHostOptions& options = host.options();
    _recorder.SetSetting(recorded::kMode, mode);
    _recorder.SetSetting(recorded::kSeed, std::to_string(options.seed));
    _recorder.SetSetting(recorded::kLevel, std::to_string(options.startLevel));
    _recorder.SetSetting(recorded::kLanguage, options.deviceLanguage);
    const std::filesystem::path remote =
        options.remoteConfig.empty() ? RemoteValuesService::DefaultPath(options.dataDir) : options.remoteConfig;
    const engine::TextFileResult remoteText = engine::ReadTextFile(remote, RemoteValuesService::kMaxFileBytes);
    if (remoteText.Ok()) {
        _recorder.SetSetting(recorded::kRemoteValues, remoteText.text);
    }
    _recorder.SetSetting(recorded::kStore, recorded::EncodeStore(host.store().Store()));
    NoteScreen();
}

void RecordingSession::AddLevelJump(int level) {
    _recorder.AddCommand(recorded::LevelJumpCommand(level));
}

void RecordingSession::NoteScreen() {
    if (const auto* screen = _host.world().GetService<engine::Screen>()) {
        _recorder.SetSetting(recorded::kScreen, std::to_string(screen->width()) + "x" + std::to_string(screen->height()));
    }
}

std::string RecordingSession::StateHashHex() const {
    return StateHash::Hex(StateHash::Of(_host.world(), _host.store().Store()));
}

bool RecordingSession::Save(const std::filesystem::path& file) const {
    engine::InputRecording recording = _recorder.Snapshot();
    recording.stateHash = StateHashHex();
    std::string error;
    if (!recording.Save(file, &error)) {
        engine::log::Error("Recording: cannot write " + file.string() + ": " + error);
        return false;
    }
    return true;
}

}  // namespace duskveil

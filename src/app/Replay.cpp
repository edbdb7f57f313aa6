// program::RunReplay: plays a recording back on the virtual clock and checks where it ends.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "ProgramOptions.h"
#include "ProgramRuns.h"
#include "RecordedSettings.h"
#include "engine/core/Log.h"
#include "engine/input/InputRecording.h"
#include "engine/input/ReplayTouchSource.h"
#include "engine/input/TouchInput.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Screen.h"
#include "game/frame/GameHost.h"
#include "game/frame/StateHash.h"

namespace duskveil::program {
namespace {

// A data folder of the replay's own, removed when the replay ends: the player's store is never
// touched, and the recorded store is what the game starts from.
class ScratchFolder {
  public:
    ScratchFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/duskveil-replay-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        }
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!_path.empty()) {
            engine::log::CloseFile();
            std::filesystem::remove_all(_path, ignored);
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return _path; }

  private:
    std::filesystem::path _path;
};

std::string Setting(const engine::InputRecording& recording, const char* name) {
    const auto it = recording.settings.find(name);
    return it != recording.settings.end() ? it->second : std::string();
}

int Refuse(const std::string& why) {
    std::fprintf(stderr, "duskveil: cannot replay: %s\n", why.c_str());
    return 2;
}

// The options the recorded run was started with, on the scratch folder.
std::optional<GameHostOptions> HostOptions(const engine::InputRecording& recording,
                                           const std::filesystem::path& folder,
                                           const std::filesystem::path& contentDir, std::string* error) {
    GameHostOptions options;
    options.contentDir = contentDir;
    options.dataDir = folder;
    options.headless = true;
    options.deviceLanguage = Setting(recording, recorded::kLanguage);
    try {
        options.seed = std::stoull(Setting(recording, recorded::kSeed));
        options.startLevel = std::stoi(Setting(recording, recorded::kLevel));
    } catch (const std::exception&) {
        *error = "the recording has no valid seed or start level";
        return std::nullopt;
    }
    // A file in the scratch folder either way, so the player's remote values never leak in.
    options.remoteConfig = folder / "recorded-remote-config.json";
    if (recording.settings.contains(recorded::kRemoteValues)) {
        std::FILE* file = std::fopen(options.remoteConfig.c_str(), "wb");
        const std::string& text = recording.settings.at(recorded::kRemoteValues);
        if (file == nullptr || std::fwrite(text.data(), 1, text.size(), file) != text.size() ||
            std::fclose(file) != 0) {
            *error = "cannot write the recorded remote values";
            return std::nullopt;
        }
    }
    std::unique_ptr<engine::Preferences> store = engine::Preferences::Open(folder);
    if (store == nullptr || !recorded::DecodeStore(Setting(recording, recorded::kStore), *store)) {
        *error = "the recorded store cannot be restored";
        return std::nullopt;
    }
    return options;
}

void ApplyScreen(const engine::InputRecording& recording, engine::World& world) {
    int width = 0;
    int height = 0;
    if (std::sscanf(Setting(recording, recorded::kScreen).c_str(), "%dx%d", &width, &height) == 2 &&
        width > 0 && height > 0) {
        if (auto* screen = world.GetService<engine::Screen>()) {
            screen->SetSize(width, height);
        }
    }
}

}  // namespace

int RunReplay(const ProgramOptions& options, const std::filesystem::path& contentDir) {
    std::string error;
    const std::optional<engine::InputRecording> recording =
        engine::InputRecording::Load(options.replay, &error);
    if (!recording) {
        return Refuse(options.replay + ": " + error);
    }
    ScratchFolder folder;
    if (folder.path().empty()) {
        return Refuse("no scratch folder for the replay's store");
    }
    engine::log::SetFile(folder.path() / "duskveil.log");
    const std::optional<GameHostOptions> hostOptions =
        HostOptions(*recording, folder.path(), contentDir, &error);
    if (!hostOptions) {
        return Refuse(options.replay + ": " + error);
    }
    std::unique_ptr<GameHost> host = GameHost::Create(*hostOptions, &error);
    if (!host) {
        std::fprintf(stderr, "duskveil: cannot start: %s\n", error.c_str());
        return 1;
    }
    engine::World& world = host->world();
    ApplyScreen(*recording, world);
    world.GetService<engine::TouchInput>()->AddSource<engine::ReplayTouchSource>(recording->touches);
    std::size_t command = 0;
    for (std::int64_t frame = 1; frame <= recording->frames; ++frame) {
        for (; command < recording->commands.size() && recording->commands[command].frame <= frame;
             ++command) {
            if (!recorded::RunCommand(world, recording->commands[command].text)) {
                engine::log::Warning("Replay: cannot run the recorded command \"" +
                                     recording->commands[command].text + "\" before frame " +
                                     std::to_string(frame));
            }
        }
        host->Frame(recording->DeltaAt(frame));
    }
    const std::string hash = StateHash::Hex(StateHash::Of(world, host->store().Store()));
    std::printf("replay: %lld frames, %zu touches, %zu commands\n", static_cast<long long>(recording->frames),
                recording->touches.size(), recording->commands.size());
    if (!recording->stateHash.empty() && recording->stateHash != hash) {
        std::printf("replay: DIVERGED: the recording ended in state %s\n", recording->stateHash.c_str());
        std::printf("state hash: %s\n", hash.c_str());
        return 1;
    }
    std::printf("state hash: %s\n", hash.c_str());
    return 0;
}

}  // namespace duskveil::program

// program::RunReplay: plays a recording back on the virtual clock and checks where it ends.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
#include "game/services/LanguageId.h"

namespace duskveil::program {
namespace {

// A data folder of the replay's own, removed when the replay ends: the player's store is never
// touched, and the recorded store is what the game starts from.
class ScratchFolder {
  public:
    // An unset or empty TMPDIR falls back to /tmp. mkdtemp overwrites the six X characters in the
    // string's own buffer, so the pattern holds the real name afterwards. On failure the path
    // stays empty, which RunReplay checks before going on.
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
            // The replay's log lies inside this folder, so it is closed before the folder is
            // deleted. The error code keeps a failed removal from throwing out of the destructor.
            engine::log::CloseFile();
            std::filesystem::remove_all(_path, ignored);
        }
    }
    // A copy would delete the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return _path; }

  private:
    std::filesystem::path _path;
};

// A missing setting and an empty one look the same here; callers that must tell them apart ask
// contains() first.
std::string Setting(const engine::InputRecording& recording, const char* name) {
    const auto it = recording.settings.find(name);
    return it != recording.settings.end() ? it->second : std::string();
}

// A finite number, all of the text; nullopt otherwise.
std::optional<float> FiniteNumber(const std::string& text) {
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // The empty text needs its own test, because strtof then stops at the start, which is also the
    // end. "12.5px" fails as the end is not reached, and "inf", "nan" or an overflowing "1e99"
    // fail as not finite.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The recorded screen ("<width>x<height>"), when it is one.
std::optional<glm::ivec2> ScreenSize(const engine::InputRecording& recording) {
    const std::optional<std::pair<int, int>> size = ParseWindowSize(Setting(recording, recorded::kScreen));
    if (!size) {
        return std::nullopt;
    }
    return glm::ivec2(size->first, size->second);
}

// Exit code 2 means that the recording could not be used; a host that fails to start, or a replay
// that diverges, gives 1.
int Refuse(const std::string& why) {
    std::fprintf(stderr, "duskveil: cannot replay: %s\n", why.c_str());
    return 2;
}

// The options the recorded run was started with, on the scratch folder.
std::optional<GameHostOptions> HostOptions(const engine::InputRecording& recording,
                                           const std::filesystem::path& folder,
                                           const std::filesystem::path& contentDir, std::string* error) {
    // Besides filling the options this writes into the folder, which must therefore exist already:
    // the remote values file and the store have to be in place before the host is created. A
    // setting that is present but unusable ends the replay with a reason, since playing on with a
    // default would only diverge later.
    GameHostOptions options;
    options.contentDir = contentDir;
    options.dataDir = folder;
    options.headless = true;
    options.deviceLanguage = Setting(recording, recorded::kLanguage);
    // stoull and stoi throw on text that is no number and on values out of range; both end as the
    // same refusal.
    try {
        options.seed = std::stoull(Setting(recording, recorded::kSeed));
        options.startLevel = std::stoi(Setting(recording, recorded::kLevel));
    } catch (const std::exception&) {
        *error = "the recording has no valid seed or start level";
        return std::nullopt;
    }
    // The recorder stores an absolute path, so the list is found from any working directory. Only
    // the path is recorded, so the file must still be there.
    if (recording.settings.contains(recorded::kLevelList)) {
        options.levelList = Setting(recording, recorded::kLevelList);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(options.levelList, ec)) {
            *error = "the level list it played, " + options.levelList.string() + ", is not there any more";
            return std::nullopt;
        }
    }
    if (recording.settings.contains(recorded::kInterfaceLanguage)) {
        options.language = LanguageIdFromName(Setting(recording, recorded::kInterfaceLanguage));
        if (!options.language) {
            *error = "the recorded language is not one of the game's";
            return std::nullopt;
        }
    }
    if (recording.settings.contains(recorded::kAdsMode)) {
        options.adsMode = engine::ads::HouseVideoModeFromName(Setting(recording, recorded::kAdsMode));
        if (!options.adsMode) {
            *error = "the recorded mode of the videos is unknown";
            return std::nullopt;
        }
    }
    if (recording.settings.contains(recorded::kRemoteDelay)) {
        // Zero is accepted and means no delay; a negative or non-finite value is refused.
        const std::optional<float> delay = FiniteNumber(Setting(recording, recorded::kRemoteDelay));
        if (!delay || *delay < 0.0f) {
            *error = "the recorded delay of the remote values is not a number of seconds";
            return std::nullopt;
        }
        options.remoteConfigDelay = *delay;
    }
    if (recording.settings.contains(recorded::kSafeArea)) {
        float insets[4] = {};
        const std::string text = Setting(recording, recorded::kSafeArea);
        std::size_t start = 0;
        for (float& inset : insets) {
            const std::size_t comma = std::min(text.find(',', start), text.size());
            const std::optional<float> value = FiniteNumber(text.substr(start, comma - start));
            if (!value || *value < 0.0f) {
                *error = "the recorded safe area is not four insets";
                return std::nullopt;
            }
            inset = *value;
            start = comma + 1;
        }
        // The text runs top, right, bottom, left, while the struct begins with left: "10,0,20,5"
        // gives top 10, right 0, bottom 20 and left 5.
        options.safeArea = {.left = insets[3], .top = insets[0], .right = insets[1], .bottom = insets[2]};
    }
    // A missing or unreadable size is not refused; the host's default size stays.
    if (const std::optional<glm::ivec2> screen = ScreenSize(recording)) {
        options.screenSize = *screen;
    }
    // A file in the scratch folder either way, so the player's remote values never leak in.
    options.remoteConfig = folder / "recorded-remote-config.json";
    // Without recorded values no file is made, and the path set above names a file that does not
    // exist. The result of fclose counts too, because buffered bytes may fail to reach the disk
    // only then.
    if (recording.settings.contains(recorded::kRemoteValues)) {
        std::FILE* file = std::fopen(options.remoteConfig.c_str(), "wb");
        const std::string& text = recording.settings.at(recorded::kRemoteValues);
        if (file == nullptr || std::fwrite(text.data(), 1, text.size(), file) != text.size() ||
            std::fclose(file) != 0) {
            *error = "cannot write the recorded remote values";
            return std::nullopt;
        }
    }
    // This store is opened in the folder the host will use as its data folder, and it is released
    // when this function returns, before RunReplay creates the host.
    std::unique_ptr<engine::Preferences> store = engine::Preferences::Open(folder);
    if (store == nullptr || !recorded::DecodeStore(Setting(recording, recorded::kStore), *store)) {
        *error = "the recorded store cannot be restored";
        return std::nullopt;
    }
    return options;
}

void ApplyScreen(const engine::InputRecording& recording, engine::World& world) {
    if (const std::optional<glm::ivec2> size = ScreenSize(recording)) {
        if (auto* screen = world.GetService<engine::Screen>()) {
            screen->SetSize(size->x, size->y);
        }
    }
}

}  // namespace

// The steps depend on each other: load the recording, make the folder, restore options and store
// into it, create the host, then play and compare. It returns 0 when the hashes agree or none was
// recorded.
int RunReplay(const ProgramOptions& options, const std::filesystem::path& contentDir) {
    std::string error;
    const std::optional<engine::InputRecording> recording =
        engine::InputRecording::Load(options.replay, &error);
    if (!recording) {
        return Refuse(options.replay + ": " + error);
    }
    // Declared before the host so that it is destroyed after it; the folder must not vanish under
    // a running game.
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
        // Frames count from 1, and a command runs just before the frame it carries. With commands
        // at frames 1, 1 and 300, two run before frame 1 and the third before frame 300. The index
        // only moves forward, so each runs at most once and the list has to be in frame order.
        for (; command < recording->commands.size() && recording->commands[command].frame <= frame;
             ++command) {
            // A command that fails does not stop the replay; if it mattered, the hash comparison
            // at the end can show it.
            if (!recorded::RunCommand(world, recording->commands[command].text)) {
                engine::log::Warning("Replay: cannot run the recorded command \"" +
                                     recording->commands[command].text + "\" before frame " +
                                     std::to_string(frame));
            }
        }
        // The step is the recorded one, not measured time, so the replay's speed has no effect on
        // the game.
        host->Frame(recording->DeltaAt(frame));
    }
    const std::string hash = StateHash::Hex(StateHash::Of(world, host->store().Store()));
    std::printf("replay: %lld frames, %zu touches, %zu commands\n", static_cast<long long>(recording->frames),
                recording->touches.size(), recording->commands.size());
    // A recording without a hash cannot be compared, so the replay just prints its own and
    // succeeds.
    if (!recording->stateHash.empty() && recording->stateHash != hash) {
        std::printf("replay: DIVERGED: the recording ended in state %s\n", recording->stateHash.c_str());
        std::printf("state hash: %s\n", hash.c_str());
        return 1;
    }
    std::printf("state hash: %s\n", hash.c_str());
    return 0;
}

}  // namespace duskveil::program

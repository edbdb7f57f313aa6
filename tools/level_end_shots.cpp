// Plays the first level into one of the screens around a level's end and writes that moment as
// PNG, to check the screens at phone sizes and in every language. It wins or loses the level
// by itself, presses what a player would, then holds the game still (the clock stopped) for
// the picture. Run under a display (Xvfb) or with SDL_VIDEODRIVER=offscreen.
//
//   level_end_shots --shot debriefing|coins|toast|fail --lang Arabic --out shot.png
//                   [--window 414x896] [--insets 44,34] [--content content]
// (run from the source tree's root, or give --content)

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include "ScreenTaps.h"
#include "ScriptedShot.h"
#include "engine/ads/ManualRewardedVideoSdk.h"
#include "engine/app/App.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpace.h"
#include "engine/ui/Widget.h"
#include "game/flow/GameController.h"
#include "game/frame/GameHost.h"
#include "game/frame/MenuControllers.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/enemies/Health.h"
#include "game/services/LanguageId.h"
#include "game/services/TextLoader.h"
#include "game/ui/screens/DebriefingController.h"
#include "game/ui/screens/DebriefingViewTemplate.h"
#include "game/ui/screens/FailController.h"
#include "game/ui/screens/UnlockWeaponViewTemplate.h"

namespace {

using duskveil::GameState;

constexpr int kFrames = 60 * 9;  // the moment comes after about five seconds

enum class Shot { Debriefing, Coins, Toast, Fail };

std::optional<Shot> ParseShot(const std::string& name) {
    if (name == "debriefing")
        return Shot::Debriefing;
    if (name == "coins")
        return Shot::Coins;
    if (name == "toast")
        return Shot::Toast;
    if (name == "fail")
        return Shot::Fail;
    return std::nullopt;
}

using tools::TapAt;
using tools::TapNamed;

// The script: each frame hook call moves it on by what the game shows.
class Script {
  public:
    Script(Shot shot, engine::ads::ManualRewardedVideoSdk& ads) : _shot(shot), _ads(ads) {}

    bool Held() const { return _held; }

    void Step(engine::World& world) {
        auto* controller = world.FindObjectOfType<duskveil::GameController>();
        if (controller == nullptr || !controller->State() || _held) {
            return;
        }
        ++_frame;
        const double now = world.time().time;
        switch (_step) {
            case 0:  // videos to offer where the shot shows one
                _ads.SetAvailable(_shot == Shot::Debriefing || _shot == Shot::Fail);
                _step = 1;
                break;
            case 1:  // the lobby has settled: start
                if (world.Find("Level") != nullptr && _frame > 45) {
                    auto* screen = world.GetService<engine::Screen>();
                    TapAt(world, {screen->width() * 0.5f, screen->height() * 0.7f});
                    _step = 2;
                }
                break;
            case 2:  // playing: win or lose
                if (controller->State() != GameState::Gameplay) {
                    break;
                }
                if (_shot == Shot::Fail) {
                    controller->SetLevelFailed();
                } else {
                    for (auto* enemy : world.FindObjectsOfType<duskveil::EnemyController>()) {
                        if (auto* health = enemy->gameObject().GetComponent<duskveil::Health>()) {
                            health->GetDamage(100000);
                        }
                    }
                }
                _step = 3;
                _since = now;
                break;
            case 3:  // the weapon unlock comes first after a win: passed as a player without a video
                if (TapNamed(world, duskveil::UnlockWeaponViewTemplate::FreeClaimButtonName) ||
                    TapNamed(world, duskveil::UnlockWeaponViewTemplate::ContinueButtonName)) {
                    _since = now;
                    break;
                }
                Wait(world, now);
                break;
            case 4:  // after a press, the moment it leads to
                if (now - _since >= (_shot == Shot::Coins ? 1.1 : 0.45)) {
                    Hold(world);
                }
                break;
        }
    }

  private:
    void Wait(engine::World& world, double now) {
        const double open = now - _since;
        switch (_shot) {
            case Shot::Debriefing:  // x4 on the badge, both buttons up
                if (open >= 0.6 + 2.4) {
                    Hold(world);
                }
                break;
            case Shot::Fail:  // both buttons up
                if (open >= 2.9) {
                    Hold(world);
                }
                break;
            case Shot::Coins:
                if (open >= 0.6 + 2.3 &&
                    TapNamed(world, duskveil::DebriefingViewTemplate::NoThanksButtonName)) {
                    Pressed(now);
                }
                break;
            case Shot::Toast:
                if (open >= 0.6 + 1.0 && TapNamed(world, duskveil::DebriefingViewTemplate::ClaimButtonName)) {
                    Pressed(now);
                }
                break;
        }
    }
    void Pressed(double now) {
        _step = 4;
        _since = now;
    }
    void Hold(engine::World& world) {
        world.time().timeScale = 0.0f;
        _held = true;
    }

    Shot _shot;
    engine::ads::ManualRewardedVideoSdk& _ads;
    int _step = 0;
    int _frame = 0;
    double _since = 0.0;
    bool _held = false;
};

}  // namespace

int main(int argc, char** argv) {
    std::string shotName = "debriefing";
    std::string language = "English";
    std::string out = "shot.png";
    std::string window = "414x896";
    std::string content = "content";
    std::string insets;
    CLI::App app{"Screenshots of the screens around a level's end"};
    app.add_option("--shot", shotName, "debriefing, coins, toast or fail");
    app.add_option("--lang", language, "A language name of the text table's columns, e.g. Arabic");
    app.add_option("--out", out, "PNG to write");
    app.add_option("--window", window, "Window size in points, WxH");
    app.add_option("--content", content, "Folder of the game's content");
    app.add_option("--insets", insets,
                   "Pretend a notched phone: top and bottom safe-area insets in pixels, T,B");
    CLI11_PARSE(app, argc, argv);

    const auto shot = ParseShot(shotName);
    const auto languageId = duskveil::LanguageIdFromName(language);
    int width = 0;
    int height = 0;
    if (!shot || !languageId || std::sscanf(window.c_str(), "%dx%d", &width, &height) != 2 || width < 1 ||
        height < 1) {
        std::fprintf(stderr, "level_end_shots: bad --shot, --lang or --window (see --help)\n");
        return 2;
    }

    const auto dataDir =
        std::filesystem::temp_directory_path() / ("level-end-shots-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    duskveil::GameHostOptions options;
    options.contentDir = content;
    options.dataDir = dataDir;
    options.language = *languageId;
    options.startLevel = 2;  // past the first level's lesson, whose hint would cover the screens
    engine::AppOptions appOptions;
    appOptions.frames = kFrames;
    appOptions.screenshotPath = out;
    appOptions.windowSize = {width, height};
    if (float top = 0.0f, bottom = 0.0f;
        !insets.empty() && std::sscanf(insets.c_str(), "%f,%f", &top, &bottom) == 2) {
        appOptions.safeAreaOverride = engine::SafeAreaInsets{.top = top, .bottom = bottom};
    }
    return tools::PlayScriptedShot(
        "level_end_shots", options, appOptions,
        [&](engine::ads::ManualRewardedVideoSdk& ads) { return Script(*shot, ads); });
}

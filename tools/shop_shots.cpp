// Opens the shop from the lobby, or plays a world's last level into the skin offer, presses what
// a player would and writes that moment as PNG, to check the two screens at phone sizes and in
// every language. Run under a display (Xvfb) or with SDL_VIDEODRIVER=offscreen.
//
//   shop_shots --shot skins|weapons|locked|bought|unlock|claimed --lang Arabic --out shot.png
//              [--window 414x896] [--content content]
// (run from the source tree's root, or give --content)
//
// skins: the skins tab with coins for a common skin (Buy); weapons: the weapons tab (Unlock);
// locked: the rare page before its level; bought: a common skin just bought and worn;
// unlock: the skin offered after the first world's last level; claimed: that skin claimed.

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
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelsPreset.h"
#include "game/frame/GameHost.h"
#include "game/frame/MenuControllers.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/enemies/Health.h"
#include "game/services/LanguageId.h"
#include "game/services/TextLoader.h"
#include "game/ui/screens/DebriefingViewTemplate.h"
#include "game/ui/screens/InGameController.h"
#include "game/ui/screens/LobbyViewTemplate.h"
#include "game/ui/screens/ShopViewTemplate.h"
#include "game/ui/screens/UnlockSkinViewTemplate.h"
#include "game/ui/screens/UnlockWeaponViewTemplate.h"

namespace {

using duskveil::GameState;

constexpr int kFrames = 60 * 14;

enum class Shot { Skins, Weapons, Locked, Bought, Unlock, Claimed };

std::optional<Shot> ParseShot(const std::string& name) {
    const std::pair<const char*, Shot> shots[] = {{"skins", Shot::Skins},   {"weapons", Shot::Weapons},
                                                  {"locked", Shot::Locked}, {"bought", Shot::Bought},
                                                  {"unlock", Shot::Unlock}, {"claimed", Shot::Claimed}};
    for (const auto& [key, shot] : shots) {
        if (name == key) {
            return shot;
        }
    }
    return std::nullopt;
}

bool IsSkinOffer(Shot shot) {
    return shot == Shot::Unlock || shot == Shot::Claimed;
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
        const double since = now - _since;
        switch (_step) {
            case 0:  // coins for a common skin
                duskveil::GameData::Current()->UserGameProgressData.SetPrefsCoins(
                    duskveil::GameSettings::Current()->CommonPriceStep + 120);
                if (auto* hud = duskveil::FindMenuController<duskveil::InGameController>()) {
                    hud->SetCash(duskveil::GameData::Current()->UserGameProgressData.PrefsCoins());
                }
                _ads.SetAvailable(true);
                Next(now);
                break;
            case 1:  // the lobby has settled
                if (world.Find("Level") != nullptr && _frame > 60) {
                    if (IsSkinOffer(_shot)) {
                        auto* screen = world.GetService<engine::Screen>();
                        TapAt(world, {screen->width() * 0.5f, screen->height() * 0.7f});
                    } else if (!TapNamed(world, duskveil::LobbyViewTemplate::ShopButtonName)) {
                        break;
                    }
                    Next(now);
                }
                break;
            case 2:
                IsSkinOffer(_shot) ? PlayToTheOffer(world, *controller, now, since)
                                   : InTheShop(world, now, since);
                break;
            case 3:  // after the last press, the moment it leads to
                if (since >= 0.9) {
                    Hold(world);
                }
                break;
        }
    }

  private:
    void InTheShop(engine::World& world, double now, double since) {
        if (since < 1.2) {
            return;
        }
        switch (_shot) {
            case Shot::Skins:
                Hold(world);
                break;
            case Shot::Weapons:
                if (TapNamed(world, duskveil::ShopViewTemplate::WeaponsTabName, 0.5f)) {  // a dimmed tab
                    Pressed(now);
                }
                break;
            case Shot::Locked:
                if (TapNamed(world, duskveil::ShopViewTemplate::ScrollRightName)) {
                    Pressed(now);
                }
                break;
            case Shot::Bought:
                if (TapNamed(world, duskveil::ShopViewTemplate::BuyButtonName)) {
                    Pressed(now);
                }
                break;
            default:
                break;
        }
    }

    // Wins the level, says no to the coins' video, then waits for the skin's offer.
    void PlayToTheOffer(engine::World& world, duskveil::GameController& controller, double now,
                        double since) {
        if (!_won) {
            if (controller.State() != GameState::Gameplay) {
                return;
            }
            for (auto* enemy : world.FindObjectsOfType<duskveil::EnemyController>()) {
                if (auto* health = enemy->gameObject().GetComponent<duskveil::Health>()) {
                    health->GetDamage(100000);
                }
            }
            _won = true;
            _since = now;
            return;
        }
        // The weapon unlock comes first after a win: passed as a player without a video.
        if (!_declinedCoins && (TapNamed(world, duskveil::UnlockWeaponViewTemplate::FreeClaimButtonName) ||
                                TapNamed(world, duskveil::UnlockWeaponViewTemplate::ContinueButtonName))) {
            _since = now;
            return;
        }
        if (!_declinedCoins) {
            _declinedCoins =
                since > 3.0 && TapNamed(world, duskveil::DebriefingViewTemplate::NoThanksButtonName);
            if (_declinedCoins) {
                _since = now;
            }
            return;
        }
        // The coins fly, then the offer slides in; No thanks follows 3 s later.
        if (_shot == Shot::Unlock && since >= 1.8 + 0.6 + 3.4) {
            Hold(world);
        } else if (_shot == Shot::Claimed && !_claimed && since >= 1.8 + 1.0 &&
                   TapNamed(world, duskveil::UnlockSkinViewTemplate::ClaimButtonName)) {
            _claimed = true;
            _since = now;
        } else if (_claimed && since >= 0.3 && _ads.IsShowing()) {
            _ads.FinishVideo(true);
            Pressed(now);
        }
    }

    void Next(double now) {
        ++_step;
        _since = now;
    }
    void Pressed(double now) {
        _step = 3;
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
    bool _won = false;
    bool _declinedCoins = false;
    bool _claimed = false;
    bool _held = false;
};

// The level number of the first world's last level.
int LastLevelOfTheFirstWorld(const std::filesystem::path& content) {
    duskveil::LevelsPreset preset;
    return preset.LoadFile(duskveil::LevelsPreset::DefaultPath(content)).Ok() && !preset.bioms.empty()
               ? static_cast<int>(preset.bioms.front().levelsScenes.size())
               : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string shotName = "skins";
    std::string language = "English";
    std::string out = "shot.png";
    std::string window = "414x896";
    std::string content = "content";
    CLI::App app{"Screenshots of the shop and of the skin offered at a world's end"};
    app.add_option("--shot", shotName, "skins, weapons, locked, bought, unlock or claimed");
    app.add_option("--lang", language, "A language name of the text table's columns, e.g. Arabic");
    app.add_option("--out", out, "PNG to write");
    app.add_option("--window", window, "Window size in points, WxH");
    app.add_option("--content", content, "Folder of the game's content");
    CLI11_PARSE(app, argc, argv);

    const auto shot = ParseShot(shotName);
    const auto languageId = duskveil::LanguageIdFromName(language);
    int width = 0;
    int height = 0;
    if (!shot || !languageId || std::sscanf(window.c_str(), "%dx%d", &width, &height) != 2 || width < 1 ||
        height < 1) {
        std::fprintf(stderr, "shop_shots: bad --shot, --lang or --window (see --help)\n");
        return 2;
    }

    const auto dataDir =
        std::filesystem::temp_directory_path() / ("shop-shots-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    duskveil::GameHostOptions options;
    options.contentDir = content;
    options.dataDir = dataDir;
    options.language = *languageId;
    if (IsSkinOffer(*shot)) {
        options.startLevel = LastLevelOfTheFirstWorld(content);
    }
    engine::AppOptions appOptions;
    appOptions.frames = kFrames;
    appOptions.screenshotPath = out;
    appOptions.windowSize = {width, height};
    return tools::PlayScriptedShot(
        "shop_shots", options, appOptions,
        [&](engine::ads::ManualRewardedVideoSdk& ads) { return Script(*shot, ads); });
}

// Plays the game in a window up to one of the small modal screens and writes that frame as PNG,
// to check their layout and texts by eye in every language:
//
//   modal_shots --screen settings|rateus|review|hostage --lang ar --out settings-ar.png
//               [--size 414x896]
//
// settings: opened from the lobby's options button, the sound switched off; rateus: after a
// won fifth level and its debriefing, four stars given and "maybe later" up; review: five stars
// and "rate", the desktop's review sheet over the game; hostage: the hero put beside the third
// level's cage without a key, the offer open. Every step is a tap on what is drawn; the clock
// stops for the picture. Run under a display (Xvfb) or with SDL_VIDEODRIVER=offscreen.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include "engine/ads/ManualRewardedVideoSdk.h"
#include "engine/app/App.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/autoplay/TouchHand.h"
#include "game/flow/GameController.h"
#include "game/frame/GameHost.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/enemies/Health.h"
#include "game/gameplay/level_objects/Cage.h"
#include "game/services/LanguageId.h"
#include "game/services/LanguageSelection.h"
#include "game/services/TextLoader.h"
#include "game/ui/screens/DebriefingViewTemplate.h"
#include "game/ui/screens/FreeHostageViewTemplate.h"
#include "game/ui/screens/LobbyViewTemplate.h"
#include "game/ui/screens/RateUsViewTemplate.h"
#include "game/ui/screens/SettingsViewTemplate.h"

namespace {

using duskveil::GameState;

constexpr int kFrames = 60 * 14;  // the latest moment comes after about nine seconds
constexpr double kSettled = 2.0;  // seconds the lobby is left to settle

enum class Shot { Settings, RateUs, Review, Hostage };

std::optional<Shot> ParseShot(const std::string& name) {
    if (name == "settings")
        return Shot::Settings;
    if (name == "rateus")
        return Shot::RateUs;
    if (name == "review")
        return Shot::Review;
    if (name == "hostage")
        return Shot::Hostage;
    return std::nullopt;
}

// The level each shot starts on: the rating is first asked after the fifth, the third holds a
// cage.
int StartLevel(Shot shot) {
    switch (shot) {
        case Shot::RateUs:
        case Shot::Review:
            return 5;
        case Shot::Hostage:
            return 3;
        case Shot::Settings:
            break;
    }
    return 0;
}

std::string StarName(int n) {
    return std::string(duskveil::RateUsViewTemplate::StarNamePrefix) + std::to_string(n);
}

// Each frame hook call moves the script on by what the game shows; every step is one tap.
class Script {
  public:
    explicit Script(Shot shot) : _shot(shot) {}

    bool Held() const { return _held; }

    void Step(engine::World& world) {
        auto* controller = world.FindObjectOfType<duskveil::GameController>();
        if (controller == nullptr || !controller->State() || _held) {
            return;
        }
        duskveil::TouchHand hand(world);
        const double now = world.time().time;
        const double since = now - _since;
        switch (_step) {
            case 0:  // the game is up
                Next(now);
                break;
            case 1:  // the lobby has settled
                if (world.Find("Level") != nullptr && since > kSettled) {
                    if (_shot == Shot::Settings) {
                        Then(hand.TapShownButton(duskveil::LobbyViewTemplate::OptionsButtonName), now);
                    } else {
                        hand.Tap();
                        Next(now);
                    }
                }
                break;
            default:
                switch (_shot) {
                    case Shot::Settings:
                        Settings(hand, since, now);
                        break;
                    case Shot::RateUs:
                    case Shot::Review:
                        RateUs(world, *controller, hand, since, now);
                        break;
                    case Shot::Hostage:
                        Hostage(world, *controller, hand, since, now);
                        break;
                }
        }
    }

  private:
    void Settings(duskveil::TouchHand& hand, double since, double now) {
        if (_step == 2 && since > 0.6) {
            Then(hand.TapShownButton(duskveil::SettingsViewTemplate::SoundToggleName), now);
        } else if (_step == 3 && since > 0.4) {
            Hold();
        }
    }

    void RateUs(engine::World& world, duskveil::GameController& controller, duskveil::TouchHand& hand,
                double since, double now) {
        if (_step == 2 && controller.State() == GameState::Gameplay) {
            KillEveryone(world);
            Next(now);
        } else if (_step == 3 && since > 3.0) {
            Then(hand.TapShownButton(duskveil::DebriefingViewTemplate::NoThanksButtonName), now);
        } else if (_step == 4) {
            Then(hand.TapShownButton(StarName(_shot == Shot::Review ? 5 : 4)), now);
        } else if (_step == 5 && _shot == Shot::RateUs && since > 2.4) {
            Hold();  // "maybe later" has come up
        } else if (_step == 5 && _shot == Shot::Review && since > 0.4) {
            Then(hand.TapShownButton(duskveil::RateUsViewTemplate::RateButtonName), now);
        } else if (_step == 6 && since > 0.5) {
            Hold();
        }
    }

    void Hostage(engine::World& world, duskveil::GameController& controller, duskveil::TouchHand& hand,
                 double since, double now) {
        (void)hand;
        if (_step == 2 && controller.State() == GameState::Gameplay && since > 0.5) {
            PutHeroByTheCage(world);
            Next(now);
        } else if (_step == 3 && since > 1.2) {
            Hold();  // the offer has slid in and its buttons faded in
        }
    }

    static void KillEveryone(engine::World& world) {
        for (auto* enemy : world.FindObjectsOfType<duskveil::EnemyController>()) {
            if (auto* health = enemy->gameObject().GetComponent<duskveil::Health>()) {
                health->GetDamage(100000);
            }
        }
    }

    // Where a player would stand to open the cage: its zone opens the offer without a key.
    static void PutHeroByTheCage(engine::World& world) {
        auto* cage = world.FindObjectOfType<duskveil::Cage>();
        engine::GameObject* hero = world.FindWithTag("MainHero");
        if (cage == nullptr || hero == nullptr) {
            return;
        }
        glm::vec3 at = cage->transform().position() + glm::vec3(-0.8f, 0.0f, 0.0f);
        at.y = hero->transform().position().y;
        if (auto* body = hero->GetComponent<engine::Rigidbody>()) {
            body->SetPosition(at);
        }
        hero->transform().SetPosition(at);
    }

    void Next(double now) {
        ++_step;
        _since = now;
    }
    void Then(bool tapped, double now) {
        if (tapped) {
            Next(now);
        }
    }
    void Hold() { _held = true; }

    Shot _shot;
    int _step = 0;
    double _since = 0.0;
    bool _held = false;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Plays up to a modal screen and writes it as PNG"};
    std::string screen = "settings";
    std::string lang = "en";
    std::string size = "414x896";
    std::string out = "modal.png";
    std::string content = DUSKVEIL_CONTENT_DIR;
    cli.add_option("--screen", screen, "settings, rateus, review or hostage")
        ->check(CLI::IsMember({"settings", "rateus", "review", "hostage"}));
    cli.add_option("--lang", lang, "Language: a tag (en, ar, ja, ...) or the table's name (Arabic)");
    cli.add_option("--size", size, "Window size in points, WxH");
    cli.add_option("--out", out, "PNG to write");
    cli.add_option("--content", content, "Folder of the game's content");
    CLI11_PARSE(cli, argc, argv);

    const auto shot = ParseShot(screen);
    const auto language = duskveil::LanguageFromTag(lang);
    int width = 0;
    int height = 0;
    if (!shot || !language || std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 ||
        height <= 0) {
        std::fprintf(stderr, "modal_shots: bad --screen, --lang or --size (see --help)\n");
        return 2;
    }
    const auto data =
        std::filesystem::temp_directory_path() / ("duskveil-modal-shots-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);

    duskveil::GameHostOptions options;
    options.contentDir = content;
    options.dataDir = data;
    options.language = *language;
    options.startLevel = StartLevel(*shot);
    // No video comes: the offer's free button shows its spinner, and nothing plays over the shot.
    options.makeAdsSdk = [] { return std::make_unique<engine::ads::ManualRewardedVideoSdk>(); };
    std::string error;
    auto host = duskveil::GameHost::Create(options, &error);
    if (!host) {
        std::fprintf(stderr, "modal_shots: %s\n", error.c_str());
        return 1;
    }

    Script script(*shot);
    engine::AppOptions app;
    app.frames = kFrames;
    app.screenshotPath = out;
    app.silentAudio = true;
    app.windowSize = {width, height};
    engine::App runner(app);
    runner.SetUiProvider([&host](engine::World&) { return host->uiDrawList(); });
    runner.SetOverlayProvider([&host](engine::World&) { return host->platformOverlay(); });
    // The clock stops once the moment is reached; the frames left draw it still.
    runner.SetFrameHook([&script](engine::World& w) {
        script.Step(w);
        if (script.Held()) {
            w.time().timeScale = 0.0f;
        }
    });
    if (!runner.Init(host->world())) {
        return 1;
    }
    while (runner.RunFrame()) {
    }
    runner.Shutdown();
    host.reset();
    std::filesystem::remove_all(data);
    if (!script.Held()) {
        std::fprintf(stderr, "modal_shots: the moment was not reached in %d frames\n", kFrames);
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}

// Plays the first level's lesson in a window and writes a screenshot of each step, to look at
// what a first-time player sees: the dragging hand over the lobby, the approach, the arrow over
// the attack button while the stick is away, the stick coming back when the guard steps out of
// reach, the lesson done; with the debug console compiled in, the console open as well.
// Run under a display (Xvfb) or with SDL_VIDEODRIVER=offscreen.
//
//   tutorial_tour --out shots [--lang ar]
//
// The bot walks; the tour only moves the hero back out of reach once, to show the stick return.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <glm/geometric.hpp>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UIRoot.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/flow/GameController.h"
#include "game/flow/TutorialController.h"
#include "game/frame/GameHost.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/services/LanguageSelection.h"

#if DUSKVEIL_DEBUG_CONSOLE
#include "engine/console/DebugConsole.h"
#include "engine/console/DebugConsoleOverlay.h"
#endif

namespace {

using duskveil::TutorialState;

class Tour {
  public:
    Tour(duskveil::GameHost& host, engine::App& app, std::filesystem::path out, std::string suffix)
        : _host(host), _app(app), _bot(host.world()), _out(std::move(out)), _suffix(std::move(suffix)) {}

    // One frame of the tour; false when it is over.
    bool Step() {
        ++_frame;
        engine::World& world = _host.world();
        auto* tutorial = world.FindObjectOfType<duskveil::TutorialController>(true);
        const TutorialState state = tutorial != nullptr ? tutorial->State() : TutorialState::NO_TUTORIAL;
        if (state != _lastState) {
            _lastState = state;
            _sinceChange = 0;
            ++_changes[static_cast<int>(state)];
        }
        ++_sinceChange;
        switch (_step) {
            case 0:  // the lobby with the hand
                if (_frame == 90) {
                    Shot("1-drag-hint");
                    _step = 1;
                }
                return true;
            case 1:  // moving: the hand is gone
                _bot.Step();
                if (state == TutorialState::WAIT_FOR_ENTER_ATTACK_ZONE && _sinceChange == 40) {
                    Shot("2-approach");
                    _step = 2;
                }
                return true;
            case 2:  // a guard in reach: arrow over the button, the stick put away
                if (state == TutorialState::WAIT_KILL) {
                    if (_sinceChange == 1) {
                        _bot.Reset();  // the finger comes off the vanished stick
                    }
                    if (_sinceChange == 20) {
                        Shot("3-arrow-press-attack");
                        StepBack();
                        _step = 3;
                    }
                    return true;
                }
                _bot.Step();
                return true;
            case 3:  // the guard out of reach again: the stick is back
                if (state == TutorialState::WAIT_FOR_ENTER_ATTACK_ZONE && _sinceChange == 30) {
                    Shot("4-out-of-reach-stick-back");
                    _step = 4;
                }
                return true;
            case 4:  // the bot goes in again and strikes
                _bot.Step();
                if (state == TutorialState::COMPLETE && _sinceChange == 45) {
                    Shot("5-lesson-done");
                    _step = 5;
                }
                return _frame < 60 * 120;
            default:
                return ConsoleStep();
        }
    }

  private:
    bool ConsoleStep() {
#if DUSKVEIL_DEBUG_CONSOLE
        auto* console = _host.world().GetService<engine::console::DebugConsole>();
        if (console == nullptr) {
            return false;
        }
        if (!console->visible()) {
            console->SetVisible(true);
            console->RunAction("Cheats/Select Language", "GetSomeText");
            _consoleFrame = _frame;
        }
        if (_frame == _consoleFrame + 10) {
            Shot("6-console");
            return false;
        }
        return true;
#else
        return false;
#endif
    }

    // Moves the hero straight back from the guard, out of the attack zone.
    void StepBack() {
        engine::World& world = _host.world();
        engine::GameObject* hero = world.FindWithTag("MainHero");
        auto* guard = world.FindObjectOfType<duskveil::EnemyController>();
        if (hero == nullptr || guard == nullptr) {
            return;
        }
        glm::vec3 away = hero->transform().position() - guard->transform().position();
        away.y = 0.0f;
        const glm::vec3 to = guard->transform().position() + glm::normalize(away) * 2.6f;
        if (auto* body = hero->GetComponent<engine::Rigidbody>()) {
            body->SetPosition({to.x, hero->transform().position().y, to.z});
        }
        hero->transform().SetPosition({to.x, hero->transform().position().y, to.z});
    }

    void Shot(const std::string& name) {
        const auto path = _out / (name + _suffix + ".png");
        _app.RequestScreenshot(path);
        std::printf("tour: %s\n", path.string().c_str());
    }

    duskveil::GameHost& _host;
    engine::App& _app;
    duskveil::AutoplayBot _bot;
    std::filesystem::path _out;
    std::string _suffix;
    int _frame = 0;
    int _step = 0;
    TutorialState _lastState = TutorialState::NO_TUTORIAL;
    int _sinceChange = 0;
    int _changes[5] = {0, 0, 0, 0, 0};
#if DUSKVEIL_DEBUG_CONSOLE
    int _consoleFrame = 0;
#endif
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Screenshots of the first level's lesson"};
    std::string out = "tour";
    std::string lang;
    std::string content = DUSKVEIL_CONTENT_DIR;
    cli.add_option("--out", out, "Folder for the screenshots");
    cli.add_option("--lang", lang, "Language of the texts (en, ar, ja, ...)");
    cli.add_option("--content-dir", content, "Folder of the game's content");
    CLI11_PARSE(cli, argc, argv);

    const std::filesystem::path outDir(out);
    std::filesystem::create_directories(outDir);
    const std::filesystem::path data = outDir / ("data" + (lang.empty() ? "" : "-" + lang));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);

    duskveil::GameHostOptions options;
    options.contentDir = content;
    options.dataDir = data;
    options.deviceLanguage = lang;
    options.language = duskveil::LanguageFromTag(lang);
    std::string error;
    auto host = duskveil::GameHost::Create(options, &error);
    if (!host) {
        std::fprintf(stderr, "tutorial_tour: %s\n", error.c_str());
        return 1;
    }
    engine::AppOptions appOptions;
    appOptions.silentAudio = true;
    engine::App app(appOptions);
    app.SetUiProvider([](engine::World& w) -> const engine::UiDrawList* {
        engine::GameObject* root = w.Find("UI Root");
        auto* ui = root == nullptr ? nullptr : root->GetComponent<engine::ui::UIRoot>();
        return ui == nullptr ? nullptr : &ui->renderList();
    });
#if DUSKVEIL_DEBUG_CONSOLE
    if (auto* console = host->world().GetService<engine::console::DebugConsole>()) {
        app.SetOverlay(std::make_unique<engine::console::DebugConsoleOverlay>(*console));
    }
#endif
    Tour tour(*host, app, outDir, lang.empty() ? "" : "-" + lang);
    bool going = true;
    app.SetFrameHook([&](engine::World&) { going = going && tour.Step(); });
    if (!app.Init(host->world())) {
        return 1;
    }
    while (app.RunFrame() && going) {
    }
    // One more frame draws the last requested screenshot.
    app.RunFrame();
    app.Shutdown();
    return 0;
}

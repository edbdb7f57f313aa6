// Plays the game in a window of a phone's size and language up to one of the screens around a
// level and writes that frame as PNG, to check a screen's layout and texts by eye:
//
//   screen_shots --screen lobby --lang ar --size 360x640 --out lobby-ar.png
//
// Screens: lobby (with the level-start screen over the waiting level), curtain (up over the
// lobby, as during a replay), hud (play begun, a finger on the stick), video (a house rewarded
// video, held still --at seconds into it), roulette-spin (the ability roulette before --level,
// default 8, its reels turning), roulette (the same stopped, one reel taken), unlock (after a
// won level the box's progress filling: 33 % to 67 %), unlock-full (the box's bar full, its free
// claim), unlock-weapon (a weapon's bar with the offer of a point for a video). Run under a
// display (Xvfb) or with SDL_VIDEODRIVER=offscreen.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/ads/HouseRewardedVideoSdk.h"
#include "engine/app/App.h"
#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIRoot.h"
#include "game/autoplay/TouchHand.h"
#include "game/frame/GameHost.h"
#include "game/frame/MenuControllers.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/enemies/Health.h"
#include "game/services/AdWrapper.h"
#include "game/services/LanguageId.h"
#include "game/services/TextLoader.h"
#include "game/ui/screens/HorizontalAbilitiesController.h"
#include "game/ui/screens/HorizontalRouletteView.h"
#include "game/ui/screens/HorizontalSlotView.h"
#include "game/ui/screens/TransitionController.h"

namespace {

constexpr int kSettled = 90;  // frames until the first level waits in the lobby

struct Plan {
    int frames = kSettled;
    bool raiseCurtain = false;
    bool startPlay = false;
    bool holdStick = false;
    bool playVideo = false;
    bool takeReel = false;       // a tap on the first reel once it has stopped
    bool shootSpinning = false;  // the picture is taken while the reels turn, not at the end
    bool winLevel = false;       // every guard falls just after the start
    int rouletteLevel = 0;       // the stored level the game starts on (0: the first)
    std::vector<std::pair<std::string, std::string>> records;  // item progress stored beforehand
};

bool TouchHandTap(engine::World& world, const std::string& name);

Plan PlanFor(const std::string& screen, int rouletteLevel) {
    Plan plan;
    if (screen == "curtain") {
        plan.frames = kSettled + 40;
        plan.raiseCurtain = true;
    } else if (screen == "hud") {
        plan.frames = kSettled + 60;
        plan.startPlay = plan.holdStick = true;
    } else if (screen == "video") {
        plan.frames = kSettled + 200;
        plan.playVideo = true;
    } else if (screen == "roulette-spin" || screen == "roulette") {
        // The reels start 0.5 s after the touch and turn for 1 to 2 s. A window's frames run on
        // the wall clock, so the turning reels are caught by their state.
        plan.frames = kSettled + 220;
        plan.startPlay = true;
        plan.takeReel = screen == "roulette";
        plan.shootSpinning = screen == "roulette-spin";
        plan.rouletteLevel = rouletteLevel;
    } else if (screen.starts_with("unlock")) {
        // 0.6 s to the level end's first screen, 0.75 s of filling, the buttons after it.
        plan.frames = kSettled + 10 + (screen == "unlock" ? 70 : 250);
        plan.startPlay = plan.winLevel = true;
        plan.rouletteLevel = 2;  // past the first level's lesson, and no roulette before it
        const std::string claimed = R"({"currentPoints":3,"isClaimed":true})";
        if (screen == "unlock") {
            plan.records = {{"ABILITY_STEALTH", R"({"currentPoints":1,"isClaimed":false})"}};
        } else if (screen == "unlock-full") {
            plan.records = {{"ABILITY_STEALTH", R"({"currentPoints":2,"isClaimed":false})"}};
        } else {
            plan.records = {{"ABILITY_STEALTH", claimed},
                            {"WEAPON_FIRE_AXE", R"({"currentPoints":1,"isClaimed":false})"}};
        }
    }
    return plan;
}

// Every guard of the level falls, as if the hero had got them all.
void FellEveryGuard(engine::World& world) {
    for (duskveil::EnemyController* enemy : world.FindObjectsOfType<duskveil::EnemyController>()) {
        if (auto* health = enemy->gameObject().GetComponent<duskveil::Health>()) {
            health->GetDamage(100000);
        }
    }
}

duskveil::HorizontalRouletteView* Reels() {
    auto* roulette = duskveil::FindMenuController<duskveil::HorizontalAbilitiesController>();
    auto* view = roulette != nullptr ? roulette->View() : nullptr;
    return view != nullptr ? view->rouletteRef.Get() : nullptr;
}

bool ReelsSpinning() {
    const duskveil::HorizontalRouletteView* reels = Reels();
    return reels != nullptr && reels->IsSpinning();
}

// Taps the first reel once every reel on screen has stopped.
bool TapStoppedReel(engine::World& world) {
    auto* reels = Reels();
    if (reels == nullptr || reels->IsSpinning() || reels->ShownSlots().empty() ||
        !reels->ShownSlots().front()->IsTitleShown()) {
        return false;
    }
    return TouchHandTap(world, reels->ShownSlots().front()->gameObject().name());
}

// The game's language by its name in the text table ("Arabic") or a language tag ("ar").
std::optional<duskveil::LanguageId> Language(const std::string& name) {
    if (auto byName = duskveil::LanguageIdFromName(name)) {
        return byName;
    }
    static constexpr const char* kTags[] = {"en", "ru", "es", "de", "fr", "it",
                                            "pt", "zh", "ja", "ko", "th", "ar"};
    for (std::size_t i = 0; i < duskveil::kLanguageCount; ++i) {
        if (name == kTags[i]) {
            return static_cast<duskveil::LanguageId>(i);
        }
    }
    return std::nullopt;
}

glm::vec2 ScreenPoint(engine::World& world, glm::vec2 fraction) {
    const auto* screen = world.GetService<engine::Screen>();
    return glm::vec2(screen->width(), screen->height()) * fraction;
}

bool TouchHandTap(engine::World& world, const std::string& name) {
    return duskveil::TouchHand(world).PressButton(name);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Plays up to a screen and writes it as PNG"};
    std::string screen = "lobby";
    std::string lang = "en";
    std::string size = "414x896";
    std::string out = "screen.png";
    std::string content = DUSKVEIL_CONTENT_DIR;
    float videoAt = 2.0f;
    int level = 8;
    cli.add_option(
           "--screen", screen,
           "curtain, lobby, hud, video, roulette-spin, roulette, unlock, unlock-full or unlock-weapon")
        ->check(CLI::IsMember({"curtain", "lobby", "hud", "video", "roulette-spin", "roulette", "unlock",
                               "unlock-full", "unlock-weapon"}));
    cli.add_option("--level", level, "Level the roulette comes before (roulette screens): 4, 8, 11, ...");
    cli.add_option("--lang", lang, "Language: a tag (en, ar, ja, th, ...) or the table's name (Arabic)");
    cli.add_option("--size", size, "Window size in points, WxH");
    cli.add_option("--out", out, "PNG to write");
    cli.add_option("--content", content, "Folder of the game's content");
    cli.add_option("--at", videoAt, "Seconds into the video (video screen)");
    CLI11_PARSE(cli, argc, argv);

    const auto language = Language(lang);
    int width = 0;
    int height = 0;
    if (!language || std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "screen_shots: bad --lang or --size\n");
        return 2;
    }
    const auto data = std::filesystem::temp_directory_path() / ("duskveil-shots-" + screen + "-" + lang);
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    const Plan plan = PlanFor(screen, level);
    if (plan.rouletteLevel > 0 || !plan.records.empty()) {
        auto prefs = engine::Preferences::Open(data);
        if (plan.rouletteLevel > 0) {
            prefs->SetInt("CurrentLevel_2", plan.rouletteLevel);
        }
        for (const auto& [key, record] : plan.records) {
            prefs->SetString(key, record);
        }
        prefs->Flush();
    }

    duskveil::GameHostOptions options;
    options.contentDir = content;
    options.dataDir = data;
    // Chosen at start-up, as the player's own choice is: the first level's hint is shown before
    // the first frame and keeps the language it started in.
    options.language = *language;
    // A video soon, held still at the asked moment however fast the frames run.
    engine::ads::HouseRewardedVideoSdk* house = nullptr;
    options.makeAdsSdk = [&house] {
        engine::ads::HouseVideoSettings settings;
        settings.firstVideoDelay = 0.2f;
        auto sdk = std::make_unique<engine::ads::HouseRewardedVideoSdk>(settings);
        house = sdk.get();
        return sdk;
    };
    std::string error;
    auto host = duskveil::GameHost::Create(options, &error);
    if (!host) {
        std::fprintf(stderr, "screen_shots: %s\n", error.c_str());
        return 1;
    }

    engine::AppOptions app;
    app.frames = plan.frames;
    if (!plan.shootSpinning) {
        app.screenshotPath = out;
    }
    app.silentAudio = true;
    app.windowSize = {width, height};
    engine::App runner(app);
    runner.SetUiProvider([&host](engine::World&) { return host->uiDrawList(); });
    runner.SetOverlayProvider([&host](engine::World&) { return host->adsOverlay(); });
    int frame = 0;
    bool videoAsked = false;
    bool reelTaken = false;
    int spinningFrames = 0;
    runner.SetFrameHook([&](engine::World& w) {
        ++frame;
        auto* input = w.GetService<engine::TouchInput>();
        if (plan.raiseCurtain && frame == kSettled) {
            if (auto* curtain = duskveil::FindMenuController<duskveil::TransitionController>()) {
                curtain->Show(true);
            }
        }
        if (plan.startPlay && frame == kSettled) {
            input->PointerDown(1, ScreenPoint(w, {0.5f, 0.7f}));
            input->PointerUp(1, ScreenPoint(w, {0.5f, 0.7f}));
        }
        if (plan.winLevel && frame == kSettled + 10) {
            FellEveryGuard(w);
        }
        if (plan.takeReel && !reelTaken && frame > kSettled + 30) {
            reelTaken = TapStoppedReel(w);
        }
        if (plan.shootSpinning && ReelsSpinning() && ++spinningFrames == 8) {
            runner.RequestScreenshot(out);
        }
        if (plan.holdStick && frame == kSettled + 20) {
            input->PointerDown(2, ScreenPoint(w, {0.45f, 0.78f}));
        }
        if (plan.holdStick && frame == kSettled + 24) {
            input->PointerMove(2, ScreenPoint(w, {0.55f, 0.74f}));
        }
        duskveil::AdRewarded* ad = duskveil::AdWrapper::Rewarded();
        if (plan.playVideo && !videoAsked && frame >= kSettled && ad != nullptr && ad->IsReady()) {
            videoAsked = true;
            ad->Show(duskveil::AdPlacement::LevelCompletedCoins);
        }
        if (house != nullptr && house->IsShowing() && house->Elapsed() >= videoAt) {
            house->OnApplicationPause(true);
        }
    });
    if (!runner.Init(host->world())) {
        return 1;
    }
    while (runner.RunFrame()) {
    }
    runner.Shutdown();
    return 0;
}

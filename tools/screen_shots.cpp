// Plays the game in a window of a phone's size and language up to one of the screens around a
// level and writes that frame as PNG, to check a screen's layout and texts by eye:
//
//   screen_shots --screen lobby --lang ar --size 360x640 --out lobby-ar.png
//
// Screens: lobby (with the level-start screen over the waiting level), curtain (up over the
// lobby, as during a replay), hud (play begun, a finger on the stick), video (a house rewarded
// video, held still --at seconds into it). Run under a display (Xvfb) or with
// SDL_VIDEODRIVER=offscreen.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/ads/HouseRewardedVideoSdk.h"
#include "engine/app/App.h"
#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIRoot.h"
#include "game/frame/GameHost.h"
#include "game/frame/MenuControllers.h"
#include "game/services/AdWrapper.h"
#include "game/services/LanguageId.h"
#include "game/services/TextLoader.h"
#include "game/ui/screens/TransitionController.h"

namespace {

constexpr int kSettled = 90;  // frames until the first level waits in the lobby

struct Plan {
    int frames = kSettled;
    bool raiseCurtain = false;
    bool startPlay = false;
    bool holdStick = false;
    bool playVideo = false;
};

Plan PlanFor(const std::string& screen) {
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
    }
    return plan;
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

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Plays up to a screen and writes it as PNG"};
    std::string screen = "lobby";
    std::string lang = "en";
    std::string size = "414x896";
    std::string out = "screen.png";
    std::string content = DUSKVEIL_CONTENT_DIR;
    float videoAt = 2.0f;
    cli.add_option("--screen", screen, "curtain, lobby, hud or video")
        ->check(CLI::IsMember({"curtain", "lobby", "hud", "video"}));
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

    duskveil::GameHostOptions options;
    options.contentDir = content;
    options.dataDir = data;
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

    const Plan plan = PlanFor(screen);
    engine::AppOptions app;
    app.frames = plan.frames;
    app.screenshotPath = out;
    app.silentAudio = true;
    app.windowSize = {width, height};
    engine::App runner(app);
    runner.SetUiProvider([&host](engine::World&) { return host->uiDrawList(); });
    runner.SetOverlayProvider([&host](engine::World&) { return host->adsOverlay(); });
    int frame = 0;
    bool videoAsked = false;
    runner.SetFrameHook([&](engine::World& w) {
        ++frame;
        auto* input = w.GetService<engine::TouchInput>();
        if (frame == 2) {
            // After the bootstrap chose the device's language, before the level's texts are set.
            if (auto* texts = w.FindObjectOfType<duskveil::TextLoader>(true)) {
                texts->SetLanguage(*language);
            }
        }
        if (plan.raiseCurtain && frame == kSettled) {
            if (auto* curtain = duskveil::FindMenuController<duskveil::TransitionController>()) {
                curtain->Show(true);
            }
        }
        if (plan.startPlay && frame == kSettled) {
            input->PointerDown(1, ScreenPoint(w, {0.5f, 0.7f}));
            input->PointerUp(1, ScreenPoint(w, {0.5f, 0.7f}));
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

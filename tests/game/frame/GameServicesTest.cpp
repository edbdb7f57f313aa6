/*
 * Drives a headless game through a win, a loss and a rewarded video, checking what the player
 * would hear and feel and what lands in the analytics file. SetUp swaps the haptics device and the
 * ads SDK for test doubles, then runs some frames before the test body. The level tests place the
 * hero relative to a guard and step frames until the state changes. The video test opens and
 * closes the ad by hand and follows the master volume.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ManualRewardedVideoSdk.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/haptics/HapticsDevice.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/GameController.h"
#include "game/frame/GameHost.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/enemies/EyeDetector.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/services/AdWrapper.h"
#include "game/services/AppSoundPlayer.h"
#include "game/HeadlessGame.h"

namespace duskveil {
namespace {

// Stands in for the vibration device and appends each played type to a vector owned by the
// fixture, so the test can still read it after the device has been handed to the host. Transient
// pulses are not recorded.
class RecordingHaptics : public engine::haptics::HapticsDevice {
  public:
    std::vector<engine::haptics::HapticType>* played;
    explicit RecordingHaptics(std::vector<engine::haptics::HapticType>* out) : played(out) {}
    bool IsSupported() const override { return true; }
    void Play(engine::haptics::HapticType type) override { played->push_back(type); }
    void PlayTransient(float, float) override {}
};

// The real game headless: the sounds, haptics and analytics events a level gives, at their moments.
struct GameServices : ::testing::Test {
    std::unique_ptr<GameHost> host;
    std::vector<engine::haptics::HapticType> haptics;
    std::filesystem::path data;

    void SetUp() override {
        GameHostOptions options;
        options.makeHaptics = [this] { return std::make_unique<RecordingHaptics>(&haptics); };
        options.makeAdsSdk = [] { return std::make_unique<engine::ads::ManualRewardedVideoSdk>(); };
        host = testing::StartHeadlessGame(options);
        // A fatal failure here keeps the test body from running, so the tests can use the host
        // without checking it.
        ASSERT_TRUE(host);
        data = host->options().dataDir;
        Frames(40);
    }
    void Frames(int n) { testing::RunFrames(*host, n); }
    engine::World& World() { return host->world(); }
    GameController& Controller() { return *World().FindObjectOfType<GameController>(); }
    AppSoundPlayer& Sounds() { return *AppSoundPlayer::Current(); }
    // The hero put `distance` behind (negative: in front of) the first guard, facing him.
    void PlaceHeroBy(float distance) {
        auto* guard = World().FindObjectOfType<EnemyController>();
        engine::GameObject* hero = World().FindWithTag("MainHero");
        ASSERT_TRUE(guard != nullptr && hero != nullptr);
        // Subtracting the forward vector puts a positive distance behind the guard: 0.8 is 0.8
        // units at his back, while -2 turns the sign and lands 2 units before his face. The hero
        // keeps his own height.
        const glm::vec3 at = guard->transform().position() - guard->transform().forward() * distance;
        const glm::vec3 placed(at.x, hero->transform().position().y, at.z);
        // The physics body and the transform are given the same pose, so neither is left at the
        // old place for the next step.
        if (auto* body = hero->GetComponent<engine::Rigidbody>()) {
            body->SetPosition(placed);
            body->SetRotation(guard->transform().rotation());
        }
        hero->transform().SetPositionAndRotation(placed, guard->transform().rotation());
    }
    // Reads the whole log afresh at each call, so events written since the last call are included;
    // a file that cannot be opened gives an empty string.
    std::string EventLog() {
        std::ifstream in(data / "analytics" / "events.jsonl");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(GameServices, AWonLevelSoundsBuzzesAndIsRecorded) {
    Controller().StartLevel();
    PlaceHeroBy(0.8f);
    // The attack zone scans a scan interval after the level's start; a frame later it has
    // reported the guard.
    Frames(static_cast<int>(EyeDetector::kScanInterval / testing::kHeadlessFrame) + 2);
    auto* hero = World().FindObjectOfType<HeroController>();
    // The kill below needs a guard already reported in the zone, so the test stops here if the
    // scan has found none.
    ASSERT_FALSE(hero->InsideAttackZones().empty());
    hero->OnKillButtonClicked();
    // No frame runs between the click and these checks, so the buzz and the attack sound must come
    // from within the call itself.
    EXPECT_EQ(haptics, (std::vector{engine::haptics::HapticType::MediumImpact}));
    EXPECT_TRUE(Sounds().MeleeAttack->isPlaying());
    // Stops at the first frame that shows the win, so the sounds are checked right as it happens;
    // 180 frames is the limit, and the assertion after the loop tells a win from a timeout.
    for (int i = 0; i < 180 && Controller().State() != GameState::LevelCompleted; ++i) {
        Frames(1);
    }
    ASSERT_EQ(Controller().State(), GameState::LevelCompleted);
    EXPECT_TRUE(Sounds().KillSound->isPlaying());
    EXPECT_TRUE(Sounds().WinSound->isPlaying());
    const std::string log = EventLog();
    // The closing quote is part of the search text, so level1 cannot match level10.
    for (const char* id : {"\"designEvent\":\"GameStarted\"", "\"designEvent\":\"LevelBegins:level1\"",
                           "\"designEvent\":\"LevelCompleted:level1\""}) {
        EXPECT_NE(log.find(id), std::string::npos) << id;
    }
}

TEST_F(GameServices, ALostLevelPlaysTheStingAndIsRecorded) {
    Controller().StartLevel();
    PlaceHeroBy(-2.0f);  // in the guard's face
    for (int i = 0; i < 60 && Controller().State() != GameState::LevelFailed; ++i) {
        Frames(1);
    }
    ASSERT_EQ(Controller().State(), GameState::LevelFailed);
    EXPECT_TRUE(Sounds().LoseSound->isPlaying());
    EXPECT_NE(EventLog().find("\"designEvent\":\"LevelFailed:level1\""), std::string::npos);
}

TEST_F(GameServices, AVideoSilencesEverythingUntilItCloses) {
    // The cast to a reference throws if the host runs some other SDK, so the test depends on the
    // factory set in SetUp.
    auto& sdk = dynamic_cast<engine::ads::ManualRewardedVideoSdk&>(host->ads());
    auto* mixer = World().GetService<engine::AudioSystem>();
    sdk.SetAvailable(true);
    AdWrapper::Rewarded()->Show(AdPlacement::LevelFailedSkip);
    Frames(10);
    ASSERT_TRUE(sdk.IsShowing());
    EXPECT_EQ(mixer->masterVolumeDb(), -280.0f);
    Frames(30);
    sdk.FinishVideo(true);
    // Checked without another frame, so the volume has to be back by the time FinishVideo returns.
    EXPECT_EQ(mixer->masterVolumeDb(), 0.0f);
    const std::string log = EventLog();
    EXPECT_NE(log.find("\"kind\":\"ad\""), std::string::npos);
    EXPECT_NE(log.find("\"action\":\"RewardReceived\""), std::string::npos);
    EXPECT_NE(log.find("\"placement\":\"LevelFailedSkip\""), std::string::npos);
    EXPECT_NE(log.find("\"action\":\"Shown\""), std::string::npos);
    // The search text has no closing quote, so 0.5 and 0.52 both match while 0.49 does not.
    EXPECT_NE(log.find("\"duration\":\"0.5"), std::string::npos) << "about 30 frames of a playing video";
}

}  // namespace
}  // namespace duskveil

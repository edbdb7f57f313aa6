// Remote values in the running game: they arrive a while after start-up and again whenever
// their file changes, the bootstrap's handler hears each arrival, and the AutoAttack test's
// variant shapes play from the first level on.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/ui/Widget.h"
#include "game/frame/Game.h"
#include "game/frame/RunningGame.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/enemies/EyeDetector.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/services/AppTracking.h"
#include "game/services/ParamTestId.h"
#include "game/services/RemoteConfig.h"
#include "game/services/RemoteValuesService.h"
#include "game/ui/screens/InGameViewTemplate.h"

namespace duskveil {
namespace {

using testing::RunningGame;

constexpr const char* kValuesFile = "remote-config.json";

// The first file names a version that is not this build's, so tracking initialises without asking
// for permission. The second names this build: if the handler initialised tracking again, the
// permission request would show it.
TEST(RemoteValuesInPlay, ArriveAfterStartUpAndAgainWhenTheirFileChanges) {
    RunningGame game;
    game.options.remoteConfigDelay = 0.5f;
    game.options.remoteConfigRecheck = 0.25f;
    game.WriteDataFile(kValuesFile, R"({"AppTracking": "0.0.0-another-build"})");
    game.Start();
    int updates = 0;
    game.world().FindObjectOfType<RemoteConfig>()->EventConfigUpdate.Subscribe([&] { ++updates; });
    AppTracking* tracking = game.world().FindObjectOfType<Game>()->Tracking();
    ASSERT_NE(tracking, nullptr);

    // At 60 frames a second, 10 frames are about 0.17 s, short of the 0.5 s delay, and the 30 that
    // follow bring the total to about 0.67 s.
    game.Frames(10);
    EXPECT_FALSE(tracking->IsInitialized()) << "the values take half a second to arrive";
    game.Frames(30);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(tracking->IsInitialized());
    EXPECT_FALSE(tracking->PermissionRequested()) << "the values name another version";

    // EveryNLevel is added so that the test can see the new content itself being served, not just
    // a second event. The 30 frames that follow leave room for the 0.25 s recheck.
    game.WriteDataFile(kValuesFile,
                       std::string(R"({"AppTracking": ")") + DUSKVEIL_VERSION + R"(", "EveryNLevel": "7"})");
    game.Frames(30);
    EXPECT_EQ(updates, 2) << "a changed file is a second arrival";
    EXPECT_EQ(RemoteConfig::GetKey(ParamTestId::EveryNLevel).value_or(""), "7");
    EXPECT_TRUE(tracking->IsInitialized());
    EXPECT_FALSE(tracking->PermissionRequested()) << "tracking is initialised once, by the first arrival";

    game.Frames(30);
    EXPECT_EQ(updates, 2) << "an unchanged file is not announced again";
}

struct ArrivalCase {
    const char* name;
    float delay;         // seconds until the values arrive
    // Frames are counted from 1 in the test loop, so 0 never matches there and is handled before
    // Start.
    int writtenAtFrame;  // when the file appears; 0: before start-up
    int checkedAtFrame;
};

class TrackingOnArrival : public ::testing::TestWithParam<ArrivalCase> {};

// The bootstrap initialises tracking from the first values that arrive, whenever they come.
TEST_P(TrackingOnArrival, InitialisesWithThePermissionWhenTheValuesNameThisVersion) {
    const ArrivalCase& c = GetParam();
    RunningGame game;
    game.options.remoteConfigDelay = c.delay;
    game.options.remoteConfigRecheck = 0.25f;
    const std::string values = std::string(R"({"AppTracking": ")") + DUSKVEIL_VERSION + R"("})";
    if (c.writtenAtFrame == 0) {
        game.WriteDataFile(kValuesFile, values);
    }
    game.Start();
    AppTracking* tracking = game.world().FindObjectOfType<Game>()->Tracking();
    ASSERT_NE(tracking, nullptr);
    // The file is written before the frame of that number runs. With 60 and 90, 59 frames pass
    // with no file, longer than the 0.5 s delay at 60 frames a second, so the first look finds
    // nothing and a later recheck has to pick the file up within the remaining 31 frames.
    for (int frame = 1; frame <= c.checkedAtFrame; ++frame) {
        if (frame == c.writtenAtFrame) {
            EXPECT_FALSE(tracking->IsInitialized()) << "no values yet";
            game.WriteDataFile(kValuesFile, values);
        }
        game.Frames(1);
    }
    EXPECT_TRUE(tracking->IsInitialized());
    EXPECT_TRUE(tracking->PermissionRequested()) << "the values name this very version";
}

// AtOnce has no delay and gets two frames; AfterTheDownload gets 40, about 0.67 s at 60 frames a
// second against a delay of 0.5 s.
INSTANTIATE_TEST_SUITE_P(Cases, TrackingOnArrival,
                         ::testing::Values(ArrivalCase{"AtOnce", 0.0f, 0, 2},
                                           ArrivalCase{"AfterTheDownload", 0.5f, 0, 40},
                                           ArrivalCase{"FileWrittenLater", 0.5f, 60, 90}),
                         [](const ::testing::TestParamInfo<ArrivalCase>& info) {
                             return std::string(info.param.name);
                         });

// The narrowed reach is a static of the hero class: put it back for the tests that follow.
struct AutoAttackInPlay : ::testing::Test {
    // gtest runs TearDown even when an ASSERT ends the test body early, so the statics are
    // restored on failure too.
    void TearDown() override {
        HeroController::EYE_RANGE_SHOOT = kShoot;
        HeroController::EYE_RANGE_MELEE = kMelee;
    }
    // Initialised when the fixture is constructed, before the test body starts a game that may
    // change the statics.
    const float kShoot = HeroController::EYE_RANGE_SHOOT;
    const float kMelee = HeroController::EYE_RANGE_MELEE;
};

TEST_F(AutoAttackInPlay, TheFirstLevelUsesTheNarrowReachAndTheHeroStrikesWithoutTheButton) {
    RunningGame game;
    game.WriteDataFile(kValuesFile, R"({"AutoAttack": "Auto"})");
    game.Start();
    game.UntilLobby();
    RemoteValuesService* values = game.world().FindObjectOfType<RemoteValuesService>();
    // The level is started only after the values are ready, so that it begins with the remote
    // variant already known. The wait is bounded, so values that never arrive fail the assertion
    // below instead of hanging the test.
    for (int i = 0; i < 60 && !values->IsReady(); ++i) {
        game.Frames(1);
    }
    ASSERT_TRUE(values->IsReady());
    game.TouchToStart();
    ASSERT_EQ(game.Controller()->State(), GameState::Gameplay);

    HeroController* hero = game.world().FindObjectOfType<HeroController>();
    EXPECT_FLOAT_EQ(hero->EyeDetector->viewRadius, 0.6f) << "the melee reach of the auto-attack variant";
    game.Frames(40);  // the button's slide out
    // The button is expected to be inactive, so the search has to include inactive objects. The
    // null check then separates a hidden button from one that does not exist.
    engine::GameObject* button =
        game.world().FindIncludingInactive(std::string(InGameViewTemplate::AttackButtonName));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->activeInHierarchy()) << "no attack button under auto-attack";

    engine::Ref<EnemyController> guard = game.world().FindObjectOfType<EnemyController>();
    ASSERT_NE(guard.Get(), nullptr);
    // Places the hero 0.4 behind the guard, inside the 0.6 reach, and gives it the guard's
    // rotation so that it faces the guard's back. A guard at the origin with forward (0, 0, 1)
    // puts the hero at (0, 0, -0.4).
    const glm::vec3 back = guard->transform().position() - guard->transform().forward() * 0.4f;
    hero->SetStartLevelPosition(back, guard->transform().rotation());
    // No input is sent during these frames, at most 180, so a completed level can only come from a
    // strike the hero made by itself. The loop ends as soon as the state leaves Gameplay.
    for (int i = 0; i < 60 * 3 && game.Controller()->State() == GameState::Gameplay; ++i) {
        game.Frames(1);
    }
    EXPECT_EQ(game.Controller()->State(), GameState::LevelCompleted) << "the hero struck by itself";
}

}  // namespace
}  // namespace duskveil

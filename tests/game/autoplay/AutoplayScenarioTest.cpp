#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/flow/GameController.h"
#include "game/frame/GameHost.h"
#include "game/gameplay/enemies/EnemyController.h"

namespace duskveil {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The real game, headless, on a fresh data folder.
struct HeadlessGame : ::testing::Test {
    void SetUp() override {
        GameHostOptions options;
        options.contentDir = DUSKVEIL_CONTENT_DIR;
        options.dataDir = ::testing::TempDir() + "/duskveil-scenario-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(options.dataDir);
        std::filesystem::create_directories(options.dataDir);
        options.headless = true;
        std::string error;
        host = GameHost::Create(options, &error);
        ASSERT_TRUE(host) << error;
    }
    GameController* Controller() { return host->world().FindObjectOfType<GameController>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            host->Frame(kFrame);
        }
    }

    std::unique_ptr<GameHost> host;
};

TEST_F(HeadlessGame, TheBotWinsTheFirstLevelThroughTheTouchScreen) {
    std::FILE* out = std::tmpfile();
    AutoplayRun run(host->world(), LevelRange{1, 1}, out);
    int frames = 0;
    while (run.Tick() && frames < 60 * 90) {
        host->Frame(kFrame);
        ++frames;
    }
    std::fclose(out);
    EXPECT_EQ(run.result().won, 1);
    EXPECT_EQ(Controller()->State(), GameState::LevelCompleted);
}

TEST_F(HeadlessGame, StandingInAnUnarmedGuardsConeFailsTheLevelAtTheNextScan) {
    Frames(40);  // level 1 loads and waits in the lobby
    GameController* controller = Controller();
    ASSERT_NE(controller, nullptr);
    controller->StartLevel();
    ASSERT_EQ(controller->State(), GameState::Gameplay);

    EnemyController* guard = host->world().FindObjectOfType<EnemyController>();
    engine::GameObject* hero = host->world().FindWithTag("MainHero");
    ASSERT_NE(guard, nullptr);
    ASSERT_NE(hero, nullptr);
    // Put the hero two units in front of the guard's face.
    hero->transform().SetPosition(guard->transform().position() + guard->transform().forward() * 2.0f);
    Frames(15);  // one 0.2 s scan at most
    EXPECT_EQ(controller->State(), GameState::LevelFailed);
}

}  // namespace
}  // namespace duskveil

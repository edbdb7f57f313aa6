#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "game/HeadlessGame.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/data/GameSettings.h"
#include "game/data/StoredKeys.h"
#include "game/flow/GameController.h"
#include "game/frame/GameHost.h"
#include "game/gameplay/enemies/EnemyController.h"

namespace duskveil {
namespace {

using testing::HeadlessGame;

// After the win the bot declines the multiplier on the debriefing, as a player without a video
// would: the level's coins are paid and the next level waits in the lobby.
TEST_F(HeadlessGame, TheBotWinsTheFirstLevelThroughTheTouchScreenAndTheDebriefing) {
    std::FILE* out = std::tmpfile();
    AutoplayRun run(host->world(), LevelRange{1, 1}, out);
    int frames = 0;
    while (run.Tick() && frames < 60 * 120) {
        host->Frame(HeadlessGame::kFrame);
        ++frames;
    }
    std::fclose(out);
    EXPECT_TRUE(run.result().AllWon());
    EXPECT_EQ(run.result().won, 1);
    EXPECT_EQ(Controller()->State(), GameState::StartMenu);
    EXPECT_EQ(host->store().GetInt(StoredKeys::CurrentLevel, 0), 2);
    EXPECT_EQ(host->store().GetInt(StoredKeys::Coins, 0),
              GameSettings::Current()->MoneySettings.CoinsLevelComplete);
}

// A level lost at its first play is played again from the fail screen when the run allows it,
// and the summary names it; the loss does not count once the level is won.
TEST_F(HeadlessGame, ALostLevelIsPlayedAgainFromTheFailScreenWhenTheRunAllowsIt) {
    std::FILE* out = std::tmpfile();
    AutoplayRun run(host->world(), LevelRange{1, 1}, out);
    run.SetAttempts(2);
    bool pushed = false;
    int frames = 0;
    while (run.Tick() && frames < 60 * 240) {
        GameController* controller = Controller();
        EnemyController* guard = host->world().FindObjectOfType<EnemyController>();
        engine::GameObject* hero = host->world().FindWithTag("MainHero");
        if (!pushed && controller != nullptr && controller->State() == GameState::Gameplay &&
            guard != nullptr && hero != nullptr) {
            // The first play ends in the guard's face.
            hero->transform().SetPosition(guard->transform().position() +
                                          guard->transform().forward() * 2.0f);
            pushed = true;
        }
        host->Frame(HeadlessGame::kFrame);
        ++frames;
    }
    std::string printed(4096, '\0');
    std::rewind(out);
    printed.resize(std::fread(printed.data(), 1, printed.size(), out));
    std::fclose(out);
    ASSERT_TRUE(pushed);
    EXPECT_NE(printed.find("LOST"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" - seen by "), std::string::npos) << printed;
    EXPECT_NE(printed.find("trying again (play 2 of 2)"), std::string::npos) << printed;
    EXPECT_NE(printed.find("won at a later play: 1"), std::string::npos) << printed;
    EXPECT_TRUE(run.result().AllWon());
    EXPECT_EQ(run.result().won, 1);
    EXPECT_EQ(run.result().lost, 0);
    EXPECT_EQ(host->store().GetInt(StoredKeys::CurrentLevel, 0), 2);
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
    EXPECT_EQ(controller->LossReason().Describe(), "seen by " + guard->gameObject().name());
}

TEST_F(HeadlessGame, AnArmedGuardShootsTheHeroDownAndTheLevelIsLost) {
    host.reset();
    startLevel = 5;  // the first armed guard
    Start();
    Frames(40);
    GameController* controller = Controller();
    ASSERT_NE(controller, nullptr);
    controller->StartLevel();
    ASSERT_EQ(controller->State(), GameState::Gameplay);

    EnemyController* gunman = nullptr;
    for (EnemyController* enemy : host->world().FindObjectsOfType<EnemyController>()) {
        if (enemy->IsArmed()) {
            gunman = enemy;
        }
    }
    ASSERT_NE(gunman, nullptr);
    engine::GameObject* hero = host->world().FindWithTag("MainHero");
    ASSERT_NE(hero, nullptr);
    hero->transform().SetPosition(gunman->transform().position() + gunman->transform().forward() * 3.0f);
    for (int i = 0; i < 60 * 20 && controller->State() == GameState::Gameplay; ++i) {
        host->Frame(HeadlessGame::kFrame);
    }
    EXPECT_EQ(controller->State(), GameState::LevelFailed);
    EXPECT_EQ(controller->LossReason().Describe(), "shot by " + gunman->gameObject().name());
}

}  // namespace
}  // namespace duskveil

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/autoplay/HeadlessGame.h"
#include "game/flow/GameController.h"
#include "game/frame/GameHost.h"
#include "game/gameplay/enemies/EnemyController.h"

namespace duskveil {
namespace {

using testing::HeadlessGame;
using testing::kFrame;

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
        host->Frame(kFrame);
    }
    EXPECT_EQ(controller->State(), GameState::LevelFailed);
}

}  // namespace
}  // namespace duskveil

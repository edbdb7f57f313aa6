/*
 * Walks GameController through its states: lobby, roulette, play, completion, failure and replay.
 * A test usually begins with StartOn, stands in for the player's touch with StartLevel, and ends
 * play through an enemy's death or notice or the hero's death. Results are read from the state,
 * the session's counts, the stored progress, the hero's counters and the log. A level change needs
 * frames to finish, so tests run two before looking at the new scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/PlayerDataFixture.h"
#include "game/data/StoredKeys.h"
#include "game/flow/FlowTestWorld.h"
#include "game/flow/GameController.h"

namespace duskveil {
namespace {

using testing::FlowTestWorld;
using testing::LogCapture;

struct GameControllerTest : ::testing::Test {
    // The level number has to be stored before the game starts, because the first level loaded is
    // picked from it.
    void StartOn(int level) {
        flow.Progress().SetPrefsCurrentLevel(level);
        flow.StartGame();
    }
    GameState State() const { return flow.controller->State().value(); }

    // Declared before flow so that it is already capturing while the start scene is built.
    LogCapture log;
    FlowTestWorld flow;
};

TEST_F(GameControllerTest, LevelLoadSetsUpTheLevelAndWaitsInTheLobby) {
    StartOn(1);
    ASSERT_NE(flow.Level(), nullptr);
    EXPECT_EQ(flow.manager->loadedSceneName(), "A1");
    EXPECT_EQ(State(), GameState::StartMenu);
    EXPECT_EQ(flow.controller->Enemies().size(), 2u);
    EXPECT_EQ(flow.Session().TotalEnemiesCount(), 2);
    EXPECT_EQ(flow.hero->inits, 1);
    for (auto* enemy : flow.LevelEnemies()) {
        EXPECT_EQ(enemy->inits, 1);
        // Loading initialises the enemies but leaves their AI off; it is started only when the
        // player leaves the lobby.
        EXPECT_EQ(enemy->startAI, 0);
    }
    // The enemies stand 3 and 5 from the spawn, so the first is nearest.
    EXPECT_EQ(flow.controller->nearestEnemyId(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, {"[GameController] State: StartMenu"}), 1);
}

// The roulette comes before a biome's 1st, 4th and 8th level, never before level 1 and never
// twice on one level number. Biomes of 10 and 5 levels. No roulette screen exists in these
// worlds, so its choice ends at once and play starts; the log shows whether it was entered.
TEST_F(GameControllerTest, FirstTouchOpensTheRouletteOnlyOnItsLevels) {
    struct Case {
        int level;
        int rouletteChosenOn;  // stored "RouletteLastLevelChoosed", 0 for none
        bool roulette;
    };
    // Level 11 is the 1st of the second biome (11 - 10) and 14 its 4th, while 12 is only its 2nd.
    // For {4, 4} the roulette was already chosen on this number and is skipped; for {4, 3} it was
    // chosen on another number, which does not block it.
    const Case cases[] = {
        {1, 0, false}, {2, 0, false}, {4, 0, true},  {5, 0, false}, {8, 0, true}, {11, 0, true},
        {14, 0, true}, {12, 0, false}, {4, 4, false}, {4, 3, true},
        {16, 0, true},  // level 1's scene again, but only level 1 skips it
    };
    const std::string entered = "[GameController] State: EquipmnetChoose";
    bool first = true;
    for (const Case& c : cases) {
        if (c.rouletteChosenOn > 0) {
            flow.Store().SetInt(StoredKeys::RouletteLastLevelChoosed, c.rouletteChosenOn);
        } else {
            // A row with 0 must find no number at all, so whatever an earlier row or its play left
            // under the key is removed.
            flow.Store().DeleteKey(StoredKeys::RouletteLastLevelChoosed);
        }
        if (first) {
            StartOn(c.level);
            first = false;
        } else {
            // The row before ended in Gameplay, so the controller is put back in the lobby before
            // it jumps to the next level.
            flow.controller->SetState(GameState::StartMenu);
            flow.controller->DevGotoLevel(c.level);
            flow.Frames(2);
        }
        // The log keeps growing over the rows, so entering the roulette shows as a rise in this
        // count, not as its total.
        const int before = log.Count(engine::LogLevel::Info, {entered});
        flow.controller->StartLevel();
        EXPECT_EQ(log.Count(engine::LogLevel::Info, {entered}) > before, c.roulette) << "level " << c.level;
        EXPECT_EQ(State(), GameState::Gameplay) << "level " << c.level;
    }
}

TEST_F(GameControllerTest, RouletteStartsTheEnemiesAndWithoutItsScreenPlayStarts) {
    StartOn(4);
    flow.controller->StartLevel();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, {"[GameController] State: EquipmnetChoose"}), 1);
    for (auto* enemy : flow.LevelEnemies()) {
        // Only a lower bound: the test leaves open whether play starts the AI again after the
        // roulette already has.
        EXPECT_GE(enemy->startAI, 1);
    }
    EXPECT_EQ(State(), GameState::Gameplay);
    // Two states were entered by one touch, yet the hero is told to start only once.
    EXPECT_EQ(flow.hero->startLevels, 1);
}

// What follows a win or a loss is the player's choice on the level-end and fail screens. The
// flow alone has no screens: it waits in the state, and the choice is made by calling the
// handlers those screens reach.
TEST_F(GameControllerTest, WithoutTheirScreensAWinAndAFailWaitForThePlayersChoice) {
    StartOn(2);
    flow.controller->StartLevel();
    for (auto* enemy : flow.LevelEnemies()) {
        enemy->Die();
    }
    ASSERT_EQ(State(), GameState::LevelCompleted);
    // 300 frames of 1/60 s are five seconds of game time, enough for a short automatic step to
    // show itself.
    flow.Frames(300);
    EXPECT_EQ(State(), GameState::LevelCompleted) << "nothing steps past the level end by itself";
    flow.controller->OnNextLevelClicked();
    flow.Frames(2);
    EXPECT_EQ(State(), GameState::StartMenu);
    // Winning level 2 stored 3 as the level to play. The loss further down leaves that 3 alone.
    EXPECT_EQ(flow.Progress().PrefsCurrentLevel(), 3);

    flow.controller->StartLevel();
    flow.controller->SetLevelFailed();
    ASSERT_EQ(State(), GameState::LevelFailed);
    flow.Frames(300);
    EXPECT_EQ(State(), GameState::LevelFailed) << "nothing replays the level by itself";
    flow.controller->OnFailContinueClicked();
    EXPECT_EQ(State(), GameState::LevelReplay);
    EXPECT_EQ(flow.Progress().PrefsCurrentLevel(), 3);
}

TEST_F(GameControllerTest, OnlyTheLastKillInGameplayCompletesTheLevel) {
    StartOn(2);
    auto enemies = flow.LevelEnemies();
    ASSERT_EQ(enemies.size(), 2u);
    // Kills before play count, but do not complete the level.
    enemies[0]->Die();
    enemies[1]->Die();
    EXPECT_EQ(flow.Session().CurrentKills(), 2);
    EXPECT_EQ(State(), GameState::StartMenu);

    // Both enemies are dead by now, so level 2 is loaded again to get two living ones.
    flow.controller->SetState(GameState::StartMenu);
    flow.controller->DevGotoLevel(2);
    flow.Frames(2);
    // Fetched again because the reload made new enemies; the earlier pointers belong to the level
    // that was left.
    enemies = flow.LevelEnemies();
    flow.controller->StartLevel();
    ASSERT_EQ(State(), GameState::Gameplay);
    // Taken before either kill. Since the total later differs by exactly CoinsLevelComplete, the
    // kills themselves earn nothing.
    const int coinsBefore = flow.Session().CoinsEarned();
    enemies[1]->Die();
    EXPECT_EQ(State(), GameState::Gameplay);
    // The enemy killed was the farther one, at 5, so the one at 3 is still nearest.
    EXPECT_EQ(flow.controller->nearestEnemyId(), 0);
    enemies[0]->Die();
    EXPECT_EQ(State(), GameState::LevelCompleted);
    EXPECT_EQ(flow.Progress().PrefsCurrentLevel(), 3);
    // Holds the level just won, while the stored current level has already moved on to 3.
    EXPECT_EQ(flow.Progress().LastCompletedLevel, 2);
    EXPECT_EQ(flow.Session().CoinsEarned(), coinsBefore + flow.settings->MoneySettings.CoinsLevelComplete);
    EXPECT_EQ(flow.hero->levelEnded, 1);

    // A notice or a death after completion is ignored.
    flow.hero->dead.Raise();
    EXPECT_EQ(State(), GameState::LevelCompleted);

    flow.controller->OnNextLevelClicked();
    flow.Frames(2);
    EXPECT_EQ(State(), GameState::StartMenu);
    EXPECT_EQ(flow.manager->loadedSceneName(), "A3");
}

TEST_F(GameControllerTest, NoticeFailsUnlessItComesFromTheEnemyBeingKilled) {
    StartOn(2);
    flow.controller->StartLevel();
    auto enemies = flow.LevelEnemies();
    // Has to be set before the notice, as the controller compares the enemy that noticed with this
    // target. The same event from the other enemy fails the level.
    flow.controller->SetCurrentKillingTarget(enemies[0]);
    enemies[0]->Notice();
    EXPECT_EQ(State(), GameState::Gameplay);
    enemies[1]->Notice();
    EXPECT_EQ(State(), GameState::LevelFailed);
    EXPECT_EQ(flow.hero->levelFailed, 1);
}

TEST_F(GameControllerTest, SettingTheCurrentStateRunsNothing) {
    StartOn(2);
    flow.controller->StartLevel();
    // The first death moves play to LevelFailed. The second death and the SetState call both ask
    // for the state already in force, so the hero's counter and the log line stay at one.
    flow.hero->dead.Raise();
    flow.hero->dead.Raise();
    flow.controller->SetState(GameState::LevelFailed);
    EXPECT_EQ(flow.hero->levelFailed, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, {"[GameController] State: LevelFailed"}), 1);
}

TEST_F(GameControllerTest, ReplayReloadsTheLevelAndWaitsForTheTouch) {
    StartOn(3);
    flow.controller->StartLevel();
    // One kill before the hero dies, so that the 0 kills expected after the reload prove a reset.
    flow.LevelEnemies()[0]->Die();
    flow.hero->dead.Raise();
    ASSERT_EQ(State(), GameState::LevelFailed);
    // Kept only to compare addresses; the level it points to is replaced by the replay.
    const BaseLevel* before = flow.Level();

    flow.controller->OnFailContinueClicked();
    flow.Frames(2);
    EXPECT_EQ(State(), GameState::LevelReplay);
    ASSERT_NE(flow.Level(), nullptr);
    EXPECT_NE(flow.Level(), before);
    EXPECT_EQ(flow.manager->loadedSceneName(), "A3");
    EXPECT_EQ(flow.Session().CurrentKills(), 0);
    EXPECT_EQ(flow.controller->Enemies().size(), 2u);

    flow.controller->StartLevel();
    EXPECT_EQ(State(), GameState::Gameplay);
}

TEST_F(GameControllerTest, ALevelNumberBelowOnePlaysLevelOne) {
    StartOn(3);
    // Two ways to a number below one: here 0 goes straight to the controller, while further down
    // the setter turns -4 into 1 before LoadLevel sees it.
    flow.controller->DevGotoLevel(0);
    flow.Frames(2);
    EXPECT_EQ(flow.manager->loadedSceneName(), "A1");
    EXPECT_EQ(flow.Progress().PrefsCurrentLevel(), 1);

    flow.Progress().SetPrefsCurrentLevel(-4);
    flow.controller->LoadLevel(flow.Progress().PrefsCurrentLevel());
    flow.Frames(2);
    EXPECT_EQ(flow.manager->loadedSceneName(), "A1");
    flow.controller->StartLevel();
    EXPECT_EQ(State(), GameState::Gameplay);  // plays as level 1: no roulette
}

// Completing the highest level once made the stored level negative (the next number overflowed).
TEST_F(GameControllerTest, CompletingTheHighestLevelStaysOnIt) {
    StartOn(UserGameProgressData::kMaxLevelNumber);
    flow.controller->StartLevel();
    for (auto* enemy : flow.LevelEnemies()) {
        enemy->Die();
    }
    ASSERT_EQ(State(), GameState::LevelCompleted);
    EXPECT_EQ(flow.Progress().PrefsCurrentLevel(), UserGameProgressData::kMaxLevelNumber);
    // At the top the level won and the level to play next are the same number; elsewhere the
    // second is one higher.
    EXPECT_EQ(flow.Progress().LastCompletedLevel, UserGameProgressData::kMaxLevelNumber);
    flow.controller->OnNextLevelClicked();
    flow.Frames(2);
    EXPECT_EQ(State(), GameState::StartMenu) << "the next level, the same number, loads";
    EXPECT_EQ(flow.Progress().PrefsCurrentLevel(), UserGameProgressData::kMaxLevelNumber);
}

TEST_F(GameControllerTest, EqualDistancesKeepTheEarlierEnemyNearest) {
    // Set before StartOn, because the level's builder reads the list while loading. 4 and -4 are
    // equally far from the spawn, so the tie goes to index 0.
    flow.enemyDistances = {4.0f, -4.0f, 6.0f};
    StartOn(2);
    EXPECT_EQ(flow.controller->nearestEnemyId(), 0);
    flow.LevelEnemies()[0]->Die();
    // A dead enemy keeps its place in the list, so the next nearest is index 1, at distance 4,
    // ahead of index 2 at 6.
    EXPECT_EQ(flow.controller->nearestEnemyId(), 1);
}

TEST_F(GameControllerTest, GoToNextLevelOnlyAfterTheLevelEnded) {
    StartOn(2);
    flow.controller->StartLevel();
    const BaseLevel* level = flow.Level();
    flow.controller->GoToNextLevel(false);
    // Gives a wrongly started load the time to replace the level, which would change the pointer.
    flow.Frames(2);
    EXPECT_EQ(flow.Level(), level);
}

}  // namespace
}  // namespace duskveil

/*
 * Starts a whole game on a private copy of the content and checks which level it opens. Each case
 * writes the designers' start level into the copied settings, sets the command line's level in the
 * options, and runs the game up to the lobby. The expected number must then show both in the saved
 * progress and in the loaded scene.
 */
#include "game/frame/GameHost.h"

#include <gtest/gtest.h>

#include <string>

#include "game/data/GameData.h"
#include "game/flow/LevelManager.h"
#include "game/frame/RunningGame.h"

namespace duskveil {
namespace {

struct StartLevelCase {
    const char* name;
    int designers;  // StartLevelNum in game-settings.json
    int flag;       // --level, 0 when not given
    int expected;
};

class GameHostStartLevel : public ::testing::TestWithParam<StartLevelCase> {};

TEST_P(GameHostStartLevel, TheCommandLineOverridesTheSettingsOnlyWhenGiven) {
    const StartLevelCase& c = GetParam();
    testing::RunningGame game;
    // The edit has to come before Start. The pattern also accepts a minus sign, so whatever whole
    // number the settings hold is replaced.
    ASSERT_TRUE(testing::RunningGame::EditFile(game.CopyContent() / "data" / "game-settings.json",
                                               R"("StartLevelNum": *-?\d+)",
                                               "\"StartLevelNum\": " + std::to_string(c.designers)));
    game.options.startLevel = c.flag;
    game.Start();
    game.UntilLobby();
    EXPECT_EQ(GameData::Current()->UserGameProgressData.PrefsCurrentLevel(), c.expected);
    LevelManager* levels = game.Controller()->GetLevelManager();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->loadedSceneName().value_or(""), "Warehouse0" + std::to_string(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, GameHostStartLevel,
                         ::testing::Values(StartLevelCase{"SettingsAlone", 3, 0, 3},
                                           StartLevelCase{"FlagWins", 3, 5, 5},
                                           StartLevelCase{"NeitherPlaysTheStoredLevel", 0, 0, 1}),
                         [](const ::testing::TestParamInfo<StartLevelCase>& info) {
                             // The case's name becomes the test's suffix in the report.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace duskveil

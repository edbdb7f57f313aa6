#include "game/frame/GameHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "game/frame/RunningGame.h"
#include "game/data/GameData.h"
#include "game/flow/LevelManager.h"

namespace duskveil {
namespace {

// A copy of the shipped content whose game settings name a start level.
std::filesystem::path ContentWithStartLevel(const std::filesystem::path& into, int startLevel) {
    std::filesystem::remove_all(into);
    std::filesystem::copy(DUSKVEIL_CONTENT_DIR, into, std::filesystem::copy_options::recursive);
    const std::filesystem::path settings = into / "data" / "game-settings.json";
    std::stringstream text;
    text << std::ifstream(settings).rdbuf();
    const std::string edited = std::regex_replace(text.str(), std::regex(R"("StartLevelNum": *-?\d+)"),
                                                  "\"StartLevelNum\": " + std::to_string(startLevel));
    std::ofstream(settings, std::ios::trunc) << edited;
    return into;
}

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
    const std::filesystem::path content = game.options.dataDir.parent_path() /
                                          (game.options.dataDir.filename().string() + "-content");
    game.options.contentDir = ContentWithStartLevel(content, c.designers);
    game.options.startLevel = c.flag;
    game.Start();
    game.UntilLobby();
    EXPECT_EQ(GameData::Current()->UserGameProgressData.PrefsCurrentLevel(), c.expected);
    LevelManager* levels = game.Controller()->GetLevelManager();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->loadedSceneName().value_or(""), "Warehouse0" + std::to_string(c.expected));
    game.host.reset();
    std::filesystem::remove_all(content);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameHostStartLevel,
                         ::testing::Values(StartLevelCase{"SettingsAlone", 3, 0, 3},
                                           StartLevelCase{"FlagWins", 3, 5, 5},
                                           StartLevelCase{"NeitherPlaysTheStoredLevel", 0, 0, 1}),
                         [](const ::testing::TestParamInfo<StartLevelCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace duskveil

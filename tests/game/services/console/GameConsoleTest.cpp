/*
 * Starts the whole game headless and works its cheats through the debug console as a developer
 * would. A test sets a cheat's field on the GameConsole component, runs the command or one of its
 * labelled actions by path, then gives the game frames to load. Results are read from several
 * sides: the player's progress, the preference store, the loaded scene and the captured log lines.
 * Storing happens inside the command, while loading a level takes frames, so the tests check them
 * at different times.
 */
#include "game/services/console/GameConsole.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/console/DebugConsole.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/data/StoredKeys.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelManager.h"
#include "game/frame/GameHost.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/services/TextLoader.h"
#include "game/HeadlessGame.h"

namespace duskveil {
namespace {

// The real game headless, with its console, on a fresh data folder.
struct ConsoleGame : ::testing::Test {
    std::unique_ptr<GameHost> host;
    engine::console::DebugConsole* console = nullptr;
    std::vector<std::string> lines;
    int sink = 0;

    void SetUp() override {
        host = testing::StartHeadlessGame();
        ASSERT_TRUE(host);
        console = host->world().GetService<engine::console::DebugConsole>();
        ASSERT_NE(console, nullptr);
        // The sink is a plain function that captures nothing, so the list travels through the user
        // pointer. It must be removed before lines is destroyed, which TearDown does.
        sink = engine::log::AddSink(
            [](engine::LogLevel, std::string_view text, void* user) {
                static_cast<std::vector<std::string>*>(user)->emplace_back(text);
            },
            &lines);
        Frames(40);  // level 1 waits in the lobby
    }
    void TearDown() override { engine::log::RemoveSink(sink); }
    void Frames(int n) { testing::RunFrames(*host, n); }
    GameConsole& Commands() { return *host->world().FindObjectOfType<GameConsole>(); }
    int StoredLevel() { return GameData::Current()->UserGameProgressData.PrefsCurrentLevel(); }
    std::string LoadedScene() {
        // No loaded scene reads as an empty name, so a comparison fails cleanly instead of reading
        // an empty optional.
        return host->world().FindObjectOfType<LevelManager>()->loadedSceneName().value_or("");
    }
    // Matches a part of a line, so tests need not know any prefix the logger adds.
    bool Logged(std::string_view text) {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(ConsoleGame, ListsTheTwoCheatsWithTheirFieldsAndOperations) {
    const auto* language = console->Find("Cheats/Select Language");
    const auto* level = console->Find("Cheats/Select Level");
    ASSERT_NE(language, nullptr);
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(language->fields.size(), 1u);
    EXPECT_EQ(language->fields[0].name, "languageId");
    EXPECT_EQ(level->fields[0].name, "levelNum");
    EXPECT_EQ(language->actions.at(0).label, "GetSomeText");
    ASSERT_EQ(level->actions.size(), 2u);
}

TEST_F(ConsoleGame, SelectLevelJumpsStoresAndThePlayerCanStartIt) {
    Commands().Levels().levelNum = 0;
    // The command still reports success for level 0; it is the stored level that shows nothing
    // happened.
    ASSERT_TRUE(console->Run("Cheats/Select Level"));
    Frames(30);
    EXPECT_EQ(StoredLevel(), 1) << "0 does nothing";

    // From the middle of level 1, to level 5: stored at once, loaded, and the next touch plays it.
    auto* controller = host->world().FindObjectOfType<GameController>();
    controller->StartLevel();
    ASSERT_EQ(controller->State(), GameState::Gameplay);
    Commands().Levels().levelNum = 5;
    ASSERT_TRUE(console->Run("Cheats/Select Level"));
    // Checked before any frame runs, in both the live progress and the preference store, so the
    // jump survives even if the load has not begun.
    EXPECT_EQ(StoredLevel(), 5);
    EXPECT_EQ(host->store().GetInt(StoredKeys::CurrentLevel, 0), 5);
    Frames(40);
    EXPECT_EQ(LoadedScene(), "Warehouse05");
    controller->StartLevel();
    EXPECT_EQ(controller->State(), GameState::Gameplay);
    const auto guards = host->world().FindObjectsOfType<EnemyController>();
    ASSERT_FALSE(guards.empty());
    for (const EnemyController* guard : guards) {
        EXPECT_EQ(guard->State(), EnemyState::AI_CHAIN) << "the level's guards are on their rounds";
    }

    // The actions step from the stored level, 5 to 6 and back to 5. No frames run between them, so
    // just the stored number is checked here.
    ASSERT_TRUE(console->RunAction("Cheats/Select Level", "NextLevel"));
    EXPECT_EQ(StoredLevel(), 6);
    ASSERT_TRUE(console->RunAction("Cheats/Select Level", "PrevLevel"));
    EXPECT_EQ(StoredLevel(), 5);
}

// Level 1 is the floor: the action itself succeeds, but neither the stored level nor the scene may
// move.
TEST_F(ConsoleGame, PrevLevelOnTheFirstLevelStaysThere) {
    ASSERT_EQ(StoredLevel(), 1);
    ASSERT_TRUE(console->RunAction("Cheats/Select Level", "PrevLevel"));
    Frames(30);
    EXPECT_EQ(StoredLevel(), 1);
    EXPECT_EQ(LoadedScene(), "Warehouse01");
}

TEST_F(ConsoleGame, SelectLanguageChecksTheIndexThenSwitchesAndStoresTheLanguage) {
    auto* texts = host->world().FindObjectOfType<TextLoader>(true);
    ASSERT_NE(texts, nullptr);
    Commands().Language().languageId = 12;  // one past the last of the twelve
    ASSERT_TRUE(console->Run("Cheats/Select Language"));
    EXPECT_TRUE(Logged("Incorrect language index 12 (12)."));
    EXPECT_EQ(texts->Language(), LanguageId::English);

    // Index 8 counts from zero in the LanguageId order and stands for Japanese. The store keeps
    // the name, not the number.
    Commands().Language().languageId = 8;
    ASSERT_TRUE(console->Run("Cheats/Select Language"));
    EXPECT_EQ(texts->Language(), LanguageId::Japanese);
    EXPECT_EQ(host->store().GetString(StoredKeys::Language), "Japanese");
    EXPECT_TRUE(Logged("Set language to `Japanese. Please restart the game to take effect."));

    // The sample text comes back in Japanese within the same run, so the loader has switched
    // already, although the message asks for a restart.
    ASSERT_TRUE(console->RunAction("Cheats/Select Language", "GetSomeText"));
    EXPECT_TRUE(Logged("Tutorial: ドラッグで移動"));
}

}  // namespace
}  // namespace duskveil

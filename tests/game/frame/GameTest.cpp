/*
 * Covers the start of the game, from waking the UI objects to the first frame of a created host.
 * The fixture builds a headless host with its own data directory for a given device language. One
 * frame is then enough for the language to be chosen and stored and for the menu scenario to
 * exist. The last test gives the host a content directory without files and expects a null host
 * with an error.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/data/StoredKeys.h"
#include "game/frame/Game.h"
#include "game/frame/GameHost.h"
#include "game/frame/Menu.h"
#include "game/services/TextLoader.h"

namespace duskveil {
namespace {

TEST(Game, ActivateAllWakesChildrenButNotGrandchildren) {
    engine::World world;
    engine::GameObject& root = world.CreateObject("UI Root");
    engine::GameObject& child = world.CreateObject("child", &root);
    engine::GameObject& grandchild = world.CreateObject("grandchild", &child);
    // Both start inactive, so the checks show that only the direct child of the root was switched
    // on.
    child.SetActive(false);
    grandchild.SetActive(false);
    Game::ActivateAll(root);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(grandchild.activeSelf());
}

struct HostFixture : ::testing::Test {
    std::unique_ptr<GameHost> Start(const std::string& language) {
        GameHostOptions options;
        options.contentDir = DUSKVEIL_CONTENT_DIR;
        options.dataDir = ::testing::TempDir() + "/duskveil-game-test-" + language;
        // The chosen language is kept in the store, so leftovers of an earlier run are removed
        // before the host starts.
        std::filesystem::remove_all(options.dataDir);
        std::filesystem::create_directories(options.dataDir);
        options.deviceLanguage = language;
        options.headless = true;
        std::string error;
        auto host = GameHost::Create(options, &error);
        // A fatal assertion cannot be used in a function that returns a value, so the caller
        // checks the host again before using it.
        EXPECT_TRUE(host) << error;
        return host;
    }
};

TEST_F(HostFixture, FirstFrameChoosesLanguageAndBuildsScenarios) {
    struct Case {
        const char* device;
        LanguageId expected;
        const char* stored;
    };
    // Traditional Chinese falls to the simplified texts, and French and German fall to English.
    const Case cases[] = {{"zh-TW", LanguageId::ChineseSimp, "ChineseSimp"},
                          {"fr", LanguageId::English, "English"},
                          {"de", LanguageId::English, "English"}};
    for (const Case& c : cases) {
        auto host = Start(c.device);
        ASSERT_TRUE(host);
        // The game object and its scenarios are looked up only after this frame has run.
        host->Frame(1.0f / 60);
        Game* game = host->world().FindObjectOfType<Game>();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->Texts()->Language(), c.expected) << c.device;
        EXPECT_EQ(host->store().GetString(StoredKeys::Language), c.stored) << c.device;
        ASSERT_NE(game->MenuScenario(), nullptr);
        EXPECT_EQ(game->Engine().Get<engine::ecs::Scenario>(), game->MenuScenario()) << "Menu runs first";
        EXPECT_NE(game->UIRoot(), nullptr);
    }
}

TEST_F(HostFixture, BrokenContentStopsTheStartWithTheFileNamed) {
    GameHostOptions options;
    options.contentDir = ::testing::TempDir() + "/duskveil-empty-content";
    std::filesystem::create_directories(options.contentDir);
    options.dataDir = ::testing::TempDir() + "/duskveil-empty-data";
    std::filesystem::create_directories(options.dataDir);
    std::string error;
    EXPECT_EQ(GameHost::Create(options, &error), nullptr);
    // The error has to contain the path, so whoever reads it knows where the content was looked
    // for.
    EXPECT_NE(error.find("duskveil-empty-content"), std::string::npos) << error;
}

}  // namespace
}  // namespace duskveil

#include "game/services/RemoteValuesService.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/data/PlayerDataFixture.h"

namespace duskveil {
namespace {

class RemoteValuesServiceTest : public ::testing::Test {
  protected:
    RemoteValuesService& Make() {
        auto& service = world.CreateObject("sdk").AddComponent<RemoteValuesService>(
            RemoteValuesService::DefaultPath(folder.Path()));
        service.OnValuesUpdated.Subscribe([this] { ++updates; });
        return service;
    }

    testing::LogCapture log;
    testing::TempFolder folder;
    engine::World world;
    int updates = 0;
};

TEST_F(RemoteValuesServiceTest, AMissingFileIsNotReadyAndAnswersTheFallback) {
    RemoteValuesService& service = Make();
    world.Frame(1.0f / 60);  // loads on the first frame
    EXPECT_FALSE(service.IsReady());
    EXPECT_EQ(service.GetValue("AutoAttack", "Button"), "Button");
    EXPECT_EQ(service.ContentText(), "");
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(RemoteValuesServiceTest, ValuesAnswerByKeyWithTheFallbackForAbsentKeys) {
    const std::string text = R"({"AutoAttack": "Auto", "EveryNLevel": "2"})";
    folder.Write("remote-config.json", text);
    RemoteValuesService& service = Make();
    world.Frame(1.0f / 60);
    ASSERT_TRUE(service.IsReady());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(service.GetValue("AutoAttack", "Button"), "Auto");
    EXPECT_EQ(service.GetValue("autoattack", "Button"), "Button");  // keys are exact
    EXPECT_EQ(service.GetValue("AppTracking", "none"), "none");
    EXPECT_EQ(service.ContentText(), text);
}

TEST_F(RemoteValuesServiceTest, MalformedFilesAreLoggedWithFileAndReasonAndNotReady) {
    struct Case {
        const char* text;
        const char* reason;
    };
    RemoteValuesService& service = Make();
    for (const Case& c :
         {Case{"{\"AutoAttack\": ", "not valid JSON"}, Case{"", "not valid JSON"},
          Case{"[\"Auto\"]", "JSON object"}, Case{"{\"EveryNLevel\": 2}", "\"EveryNLevel\""}}) {
        SCOPED_TRACE(c.text);
        folder.Write("remote-config.json", R"({"AutoAttack": "Auto"})");
        ASSERT_TRUE(service.Load());
        log.Clear();
        folder.Write("remote-config.json", c.text);
        EXPECT_FALSE(service.Load());
        EXPECT_FALSE(service.IsReady());
        EXPECT_EQ(service.GetValue("AutoAttack", "Button"), "Button");  // the earlier values are gone
        EXPECT_EQ(log.Errors({"remote-config.json", c.reason}), 1);
    }
}

TEST_F(RemoteValuesServiceTest, EachSuccessfulReloadRaisesTheUpdateWithNewValues) {
    RemoteValuesService& service = Make();
    folder.Write("remote-config.json", R"({"EveryNLevel": "2"})");
    service.Load();
    folder.Write("remote-config.json", R"({"EveryNLevel": "5"})");
    service.Load();
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(service.GetValue("EveryNLevel", ""), "5");
    std::filesystem::remove(service.FilePath());
    service.Load();
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(service.IsReady());
}

}  // namespace
}  // namespace duskveil

/*
 * Exercises the service that reads remote values from a JSON file, using real files in a temporary
 * folder. A load either succeeds, which makes the service ready and raises the update event, or
 * leaves it not ready, with lookups answering the caller's fallback. Some tests let the first
 * world frame trigger the load and others call Load directly to repeat it. The fixture counts
 * updates and captures the log, so a quiet absence can be told from a reported error.
 */
#include "game/services/RemoteValuesService.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/World.h"
#include "game/data/PlayerDataFixture.h"

namespace duskveil {
namespace {

class RemoteValuesServiceTest : public ::testing::Test {
  protected:
    RemoteValuesService& Make() {
        auto& service = world.CreateObject("sdk").AddComponent<RemoteValuesService>(
            RemoteValuesService::DefaultPath(folder.Path()));
        // Subscribed before any frame runs, so the load on the first frame is counted too.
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
    // A missing file is a normal state and logs nothing, unlike an empty file, which is reported
    // as invalid JSON in the malformed cases.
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
    // Both texts are well-formed JSON, so nothing but the depth and size limits can reject them.
    // The huge one adds 9 bytes of wrapping to kMaxFileBytes and so lies just over the limit. They
    // are named variables because the cases keep bare pointers into them.
    const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::string huge = "{\"a\": \"" + std::string(RemoteValuesService::kMaxFileBytes, 'x') + "\"}";
    for (const Case& c :
         {Case{"{\"AutoAttack\": ", "not valid JSON"}, Case{"", "not valid JSON"},
          Case{"[\"Auto\"]", "JSON object"}, Case{"{\"EveryNLevel\": 2}", "\"EveryNLevel\""},
          Case{R"({"AutoAttack": "Auto", "AutoAttack": "Button"})", "duplicate key \"AutoAttack\""},
          Case{deep.c_str(), "nested deeper than 64 levels"},
          Case{huge.c_str(), "larger than 1048576 bytes"}}) {
        // Cut to 60 characters so that a failure does not print the very long texts in full.
        SCOPED_TRACE(std::string(c.text).substr(0, 60));
        // A good load comes first in each round, so the checks below prove that a failed load
        // discards the earlier values. Clearing the log then leaves this case's error as the one
        // counted.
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
    // Deleting the file after a good load takes the service back to not ready, and raises no
    // update for the loss.
    std::filesystem::remove(service.FilePath());
    service.Load();
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(service.IsReady());
}

// Not a file the service can read whole: a FIFO would block the first frame for ever, and a
// device such as /dev/zero (given with --remote-config) would be read until memory runs out.
TEST_F(RemoteValuesServiceTest, AFileThatIsNoRegularFileIsRefusedWithoutBlocking) {
    const std::filesystem::path fifo = folder.Path() / "remote-fifo.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::filesystem::path& path : {fifo, std::filesystem::path("/dev/zero")}) {
        log.Clear();
        // The path is passed in directly instead of through DefaultPath, and Load is called by
        // hand, so no frame is needed.
        auto& service = world.CreateObject("sdk").AddComponent<RemoteValuesService>(path);
        EXPECT_FALSE(service.Load());
        EXPECT_FALSE(service.IsReady());
        EXPECT_EQ(log.Errors({path.string(), "not a regular file"}), 1);
    }
}

}  // namespace
}  // namespace duskveil

/*
 * Runs the analytics component against a temporary folder and an offline social service, then
 * reads back what it wrote. A test adds the component to a world through Start, sends events
 * through the static Track calls and parses analytics/events.jsonl, one JSON event per line, for
 * comparison. The captured log is a second witness, since Start switches debug logging on. One
 * test leaves Start out to see what Track does with no component in the world.
 */
#include "game/services/StatsWrapper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/analytics/AnalyticsEvent.h"
#include "engine/core/World.h"
#include "engine/social/SocialSdk.h"
#include "game/data/PlayerDataFixture.h"

namespace duskveil {
namespace {

class StatsWrapperTest : public ::testing::Test {
  protected:
    testing::LogCapture log;
    testing::TempFolder folder;
    engine::World world;
    engine::social::OfflineSocialSdk social{"app-1"};

    // Forces debugLog on whatever the caller passes, because tests look for the lines that
    // tracking prints. The settings come in by value, so the caller's copy stays as it was.
    StatsWrapper& Start(AnalyticsSettings settings = {}) {
        settings.debugLog = true;
        return world.CreateObject("StatsWrapper").AddComponent<StatsWrapper>(settings, folder.Path(), social);
    }
    // A file that does not exist reads as no lines, so the result is then an empty vector.
    std::vector<engine::analytics::AnalyticsEvent> Logged() {
        std::vector<engine::analytics::AnalyticsEvent> events;
        std::ifstream in(folder.Path() / "analytics" / "events.jsonl");
        for (std::string line; std::getline(in, line);) {
            events.push_back(*engine::analytics::AnalyticsEvent::FromJson(line));
        }
        return events;
    }
};

TEST_F(StatsWrapperTest, DesignEventIdsFollowTheNameAndPairs) {
    struct Case {
        std::string name;
        StatsWrapper::Properties properties;
        std::string id;
    };
    // Each pair is key and value run together after a colon, so a=1 and b=2 give Name:a1:b2. An
    // empty set still leaves the colon.
    for (const Case& c : {Case{"LevelCompleted", {{"level", "12"}}, "LevelCompleted:level12"},
                          Case{"Name", {{"a", "1"}, {"b", "2"}}, "Name:a1:b2"}, Case{"Name", {}, "Name:"},
                          Case{"CoinsShop", {{"item", "RARE"}}, "CoinsShop:itemRARE"}}) {
        EXPECT_EQ(StatsWrapper::DesignEventId(c.name, c.properties), c.id);
    }
}

TEST_F(StatsWrapperTest, EventsReachTheLogWithTheirFormsAndLogLines) {
    Start();
    StatsWrapper::Track(TrackId::GameStarted);
    StatsWrapper::Track(TrackId::LevelBegins, "level", 7);
    // An empty property set is not the same as none: this id ends in a colon, while GameStarted
    // above has no colon.
    StatsWrapper::Track(TrackId::FreeBonus, StatsWrapper::Properties{});
    const auto events = Logged();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].designEvent, "GameStarted");
    EXPECT_EQ(events[1].designEvent, "LevelBegins:level7");
    EXPECT_EQ(events[1].properties, (StatsWrapper::Properties{{"level", "7"}}));
    EXPECT_EQ(events[2].designEvent, "FreeBonus:");
    EXPECT_EQ(log.Count(engine::LogLevel::Info, {"[StatsWrapper] Event: <b>GameStarted</b>."}), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info,
                        {"[StatsWrapper] TrackEventProperty: <b>LevelBegins</b> (level=7)"}),
              1);
    // One run's events share a session id, are numbered, carry the build and a UTC time.
    EXPECT_EQ(events[0].session, events[2].session);
    EXPECT_EQ(events[0].session.size(), 32u);
    // Numbering starts at 1, so the third event carries 3.
    EXPECT_EQ(events[2].seq, 3);
    EXPECT_FALSE(events[0].build.empty());
    EXPECT_EQ(events[0].time.size(), 24u);
    EXPECT_EQ(events[0].time.back(), 'Z');
    EXPECT_EQ(log.Count(engine::LogLevel::Info, {"IsLoggedIn='False' IsInitialized='True', AppID='app-1'"}),
              1);
}

TEST_F(StatsWrapperTest, AnUploaderThatCannotStartLeavesTheLogWorking) {
    AnalyticsSettings settings;
    settings.collectorUrl = "https://collector.test/events";  // no key
    StatsWrapper& stats = Start(settings);
    // The missing key stops the second analytics alone; the local log must still be ready and take
    // events.
    EXPECT_FALSE(stats.IsSecondAnalyticsReady());
    EXPECT_TRUE(stats.IsAnalyticsReady());
    EXPECT_EQ(log.Warnings({"[StatsWrapper] Second analytics did not start: no collector key is configured"}),
              1);
    StatsWrapper::Track(TrackId::LevelFailed, "level", 3);
    ASSERT_EQ(Logged().size(), 1u);
    EXPECT_EQ(Logged()[0].designEvent, "LevelFailed:level3");
}

TEST_F(StatsWrapperTest, WithoutAFacadeTrackingDoesNothing) {
    StatsWrapper::Track(TrackId::GameStarted);
    StatsWrapper::Track(TrackId::LevelBegins, "level", 1);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "analytics"));
}

}  // namespace
}  // namespace duskveil

/*
 * Checks the JSON line an analytics event turns into and the log that appends such lines to files
 * and rotates them by size. Event builds events told apart by their sequence number, and Lines
 * reads a log file back. The rotation test joins them: it writes numbered events, closes the log
 * and tells from the numbers which file holds which.
 */
#include "engine/analytics/EventLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine::analytics {
namespace {

// Removes the folder without making it again, so opening the log has to create it.
std::filesystem::path Folder() {
    const auto dir =
        std::filesystem::path(::testing::TempDir()) /
        ("eventlog-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    return dir;
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

AnalyticsEvent Event(int seq) {
    AnalyticsEvent e;
    e.time = "2025-01-01T00:00:00.000Z";
    e.session = "s";
    e.build = "0.1.0";
    e.seq = seq;
    e.name = "LevelBegins";
    e.properties = {{"level", std::to_string(seq)}};
    e.designEvent = "LevelBegins:level" + std::to_string(seq);
    return e;
}

TEST(EventLogTest, AnEventIsOneJsonLineThatReadsBack) {
    AnalyticsEvent event = Event(3);
    event.properties.emplace_back("note", "a \"quoted\" word, ドラッグ\n");
    const std::string line = event.ToJsonLine();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const auto back = AnalyticsEvent::FromJson(line);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->properties, event.properties);
    EXPECT_EQ(back->designEvent, "LevelBegins:level3");
    EXPECT_EQ(back->Id(), "s:3");
    // A line cut off in the middle gives no event.
    EXPECT_FALSE(AnalyticsEvent::FromJson("{\"seq\":1,\"ses"));
}

TEST(EventLogTest, RotatesBySizeKeepingTheNewestFiles) {
    const auto dir = Folder();
    std::string error;
    auto log = EventLog::Open(dir, {/*maxBytes=*/1000, /*keepFiles=*/2}, &error);
    ASSERT_NE(log, nullptr) << error;
    // The extra byte is the newline. Numbers 10 to 49 all have two digits, so each line is equally
    // long.
    const std::size_t lineBytes = Event(10).ToJsonLine().size() + 1;
    const int total = 40;
    for (int i = 10; i < 10 + total; ++i) {
        ASSERT_TRUE(log->Append(Event(i)));
    }
    log.reset();
    EXPECT_TRUE(std::filesystem::exists(dir / "events.1.jsonl"));
    EXPECT_TRUE(std::filesystem::exists(dir / "events.2.jsonl"));
    // keepFiles counts the numbered files beside the current one: with 2, a third is dropped.
    EXPECT_FALSE(std::filesystem::exists(dir / "events.3.jsonl"));
    for (const char* name : {"events.jsonl", "events.1.jsonl", "events.2.jsonl"}) {
        EXPECT_LE(std::filesystem::file_size(dir / name), 1000u) << name;
    }
    // The newest event is the last line of the current file, the lines before it in order.
    const auto current = Lines(dir / "events.jsonl");
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(AnalyticsEvent::FromJson(current.back())->seq, 10 + total - 1);
    const auto older = Lines(dir / "events.1.jsonl");
    // The numbers run on across the rotation, so no event is lost or doubled there.
    EXPECT_EQ(AnalyticsEvent::FromJson(older.back())->seq + 1,
              AnalyticsEvent::FromJson(current.front())->seq);
    // Lines are not split: if one took 180 bytes, a file would hold 5 of them, 900 bytes.
    EXPECT_EQ(older.size(), 1000 / lineBytes);
}

TEST(EventLogTest, AFolderThatCannotBeMadeFailsToOpen) {
    const auto dir = Folder();
    std::filesystem::create_directories(dir);
    // A plain file where a parent folder is needed stops the creation whatever the user's rights.
    std::ofstream(dir / "file") << "x";
    std::string error;
    EXPECT_EQ(EventLog::Open(dir / "file" / "analytics", {}, &error), nullptr);
    EXPECT_NE(error.find("cannot write the event log"), std::string::npos);
}

}  // namespace
}  // namespace engine::analytics

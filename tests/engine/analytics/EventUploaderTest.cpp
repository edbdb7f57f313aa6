/*
 * Runs the event uploader against a collector in memory and checks which events arrive, and how
 * often, through outages, refusals, restarts and foreign files in its folder. Tests enqueue
 * events; the uploader keeps them in an outbox folder and posts them in batches through the
 * function the collector supplies. Posting goes on while a test sleeps and polls, so the collector
 * guards its records with a mutex. Destroying the uploader closes it, and what is still unsent
 * stays on disk for the next one.
 */
#include "engine/analytics/EventUploader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::analytics {
namespace {

// A collector in memory: answers with `status(attempt)` and keeps the events of every batch it
// acknowledged, by id.
class Collector {
  public:
    // Picks the HTTP code from the attempt's number, counted from 0; code 0 means no answer at
    // all. Assign it before the uploader starts, since the assignment is not under the mutex while
    // the call is.
    std::function<int(int attempt)> status = [](int) { return 200; };

    // The returned function holds `this`, so a collector must outlive the uploader that posts
    // through it; the tests declare it first for that reason.
    HttpPoster Poster() {
        return [this](const HttpRequest& request) {
            std::lock_guard lock(_mutex);
            const int attempt = _attempts++;
            _headers = request.headers;
            const int code = status(attempt);
            // A refused batch leaves only its attempt and headers behind, so it does not count as
            // received.
            if (code >= 200 && code < 300) {
                const auto body = nlohmann::json::parse(request.body);
                for (const auto& event : body["events"]) {
                    // Counts arrivals per id, such as "run1:4", so an event that was acknowledged
                    // twice shows as 2.
                    ++_accepted[event["session"].get<std::string>() + ":" +
                                std::to_string(event["seq"].get<long>())];
                }
            }
            return HttpResponse{code, code == 0 ? "offline" : ""};
        };
    }
    // Returns a copy made under the lock, which a test can read while posts go on.
    std::map<std::string, int> Accepted() {
        std::lock_guard lock(_mutex);
        return _accepted;
    }
    std::vector<std::string> Headers() {
        std::lock_guard lock(_mutex);
        return _headers;
    }
    int Attempts() {
        std::lock_guard lock(_mutex);
        return _attempts;
    }

  private:
    std::mutex _mutex;
    int _attempts = 0;
    std::map<std::string, int> _accepted;
    std::vector<std::string> _headers;
};

// The folder is removed and not made again: the uploader has to create it, and a test that plants
// files in it must do so first.
std::filesystem::path Folder() {
    const auto dir =
        std::filesystem::path(::testing::TempDir()) /
        ("outbox-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    return dir;
}

// Waits are cut to fractions of a second so that retries fit into a test. With three events to a
// batch, seven events need at least three batches.
EventUploader::Options Fast() {
    EventUploader::Options o;
    o.url = "https://collector.test/events";
    o.key = "test-key";
    o.batchSize = 3;
    o.intervalSeconds = 0.05;
    o.firstBackoffSeconds = 0.02;
    o.maxBackoffSeconds = 0.1;
    o.closingSeconds = 1.0;
    return o;
}

AnalyticsEvent Event(const std::string& session, int seq) {
    AnalyticsEvent e;
    e.session = session;
    e.seq = seq;
    e.name = "GameStarted";
    return e;
}

// Waits (a few seconds at most) for the collector to hold `count` events.
bool WaitFor(Collector& collector, std::size_t count) {
    // At most 500 sleeps of 10 ms, about five seconds, and fewer once the count is reached. The
    // size counts distinct ids, so an event sent twice does not help.
    for (int i = 0; i < 500 && collector.Accepted().size() < count; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return collector.Accepted().size() >= count;
}

// Also true for an empty map, so it proves something only after WaitFor has succeeded.
bool EachOnce(const std::map<std::string, int>& accepted) {
    for (const auto& [id, times] : accepted) {
        if (times != 1) {
            return false;
        }
    }
    return true;
}

TEST(EventUploaderTest, SendsBatchesWithTheKeyAndEmptiesTheOutbox) {
    Collector collector;
    const auto dir = Folder();
    std::string error;
    auto uploader = EventUploader::Start(dir, "run1", Fast(), &error, collector.Poster());
    ASSERT_NE(uploader, nullptr) << error;
    for (int i = 1; i <= 7; ++i) {
        uploader->Enqueue(Event("run1", i));
    }
    ASSERT_TRUE(WaitFor(collector, 7));
    EXPECT_TRUE(EachOnce(collector.Accepted()));
    const auto headers = collector.Headers();
    EXPECT_NE(std::find(headers.begin(), headers.end(), "Authorization: Bearer test-key"), headers.end());
    // Closes the uploader before the files are counted, since the collector acknowledges a batch
    // before the uploader can delete its file.
    uploader.reset();
    int left = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        left += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(left, 0);
}

TEST(EventUploaderTest, KeepsEverythingThroughFailuresAndSendsItOnceTheCollectorAnswers) {
    Collector collector;
    // Attempts 0 to 3 fail with 503, 0, 503 and 0, and from attempt 4 on the answer is 200: a
    // server error and a lost connection must both lead to another try.
    collector.status = [](int attempt) { return attempt < 4 ? (attempt % 2 == 0 ? 503 : 0) : 200; };
    std::string error;
    auto uploader = EventUploader::Start(Folder(), "run1", Fast(), &error, collector.Poster());
    ASSERT_NE(uploader, nullptr) << error;
    for (int i = 1; i <= 5; ++i) {
        uploader->Enqueue(Event("run1", i));
    }
    ASSERT_TRUE(WaitFor(collector, 5));
    EXPECT_TRUE(EachOnce(collector.Accepted()));
    // Four failures and at least one success.
    EXPECT_GE(collector.Attempts(), 5);
}

TEST(EventUploaderTest, WhatOneRunCouldNotSendTheNextRunSends) {
    const auto dir = Folder();
    std::string error;
    {
        Collector offline;
        offline.status = [](int) { return 0; };
        EventUploader::Options options = Fast();
        // Nothing can be delivered here, so closing gets only a tenth of a second for its last
        // tries.
        options.closingSeconds = 0.1;
        auto uploader = EventUploader::Start(dir, "run1", options, &error, offline.Poster());
        ASSERT_NE(uploader, nullptr) << error;
        for (int i = 1; i <= 4; ++i) {
            uploader->Enqueue(Event("run1", i));
        }
    }  // closing offline: all four stay on disk
    Collector online;
    // Same folder, new session: this uploader has to find the batches run1 left as well as send
    // its own, four events and one.
    auto uploader = EventUploader::Start(dir, "run2", Fast(), &error, online.Poster());
    ASSERT_NE(uploader, nullptr) << error;
    uploader->Enqueue(Event("run2", 1));
    ASSERT_TRUE(WaitFor(online, 5));
    const auto accepted = online.Accepted();
    EXPECT_TRUE(EachOnce(accepted));
    EXPECT_EQ(accepted.count("run1:4"), 1u);
    EXPECT_EQ(accepted.count("run2:1"), 1u);
}

TEST(EventUploaderTest, ABatchRefusedForGoodIsKeptAsideAndTheRestGoesOn) {
    Collector collector;
    // Only the first attempt gets 400. Unlike 503 or no answer, that code is final and the batch
    // is not tried again.
    collector.status = [](int attempt) { return attempt == 0 ? 400 : 200; };
    const auto dir = Folder();
    std::string error;
    auto uploader = EventUploader::Start(dir, "run1", Fast(), &error, collector.Poster());
    ASSERT_NE(uploader, nullptr) << error;
    for (int i = 1; i <= 3; ++i) {
        uploader->Enqueue(Event("run1", i));
    }
    // Waits for the refusal before adding more, so that events 4 to 6 cannot end up in the refused
    // batch.
    for (int i = 0; i < 500 && collector.Attempts() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    for (int i = 4; i <= 6; ++i) {
        uploader->Enqueue(Event("run1", i));
    }
    ASSERT_TRUE(WaitFor(collector, 3));
    EXPECT_EQ(collector.Accepted().count("run1:6"), 1u);
    EXPECT_FALSE(std::filesystem::is_empty(dir / "rejected"));
}

// The outbox is in the player's data folder, which anything may have written to: a FIFO under a
// batch's name must not block the uploader, and lines that no run of the game writes (nested past
// any stack, a number no sequence holds, a member twice) are skipped while the rest is sent.
TEST(EventUploaderTest, WhatNoRunOfTheGameWroteIsSetAsideAndTheRestIsSent) {
    Collector collector;
    const auto dir = Folder();
    std::filesystem::create_directories(dir);
    // Opening a FIFO for reading normally waits until somebody opens it for writing, which nobody
    // does here.
    ASSERT_EQ(::mkfifo((dir / "batch-00000000000001-old-0001.jsonl").c_str(), 0600), 0);
    std::ofstream(dir / "batch-00000000000002-old-0002.jsonl")
        << "{\"session\":\"old\",\"seq\":7,\"event\":\"Deep\",\"properties\":" << std::string(10000, '[')
        << std::string(10000, ']') << "}\n"
        << "{\"session\":\"old\",\"seq\":1e300,\"event\":\"Vast\"}\n"
        << "{\"session\":\"old\",\"seq\":8,\"seq\":9,\"event\":\"Twice\"}\n"
        << "{\"session\":\"old\",\"seq\":1,\"event\":\"GameStarted\"}\n";
    std::string error;
    auto uploader = EventUploader::Start(dir, "run1", Fast(), &error, collector.Poster());
    ASSERT_NE(uploader, nullptr) << error;
    for (int i = 1; i <= 3; ++i) {
        uploader->Enqueue(Event("run1", i));
    }
    ASSERT_TRUE(WaitFor(collector, 4));
    const auto accepted = collector.Accepted();
    // The last line of the old batch and the three new events. A bad line let through, as old:7 or
    // old:8, would make it five.
    EXPECT_EQ(accepted.size(), 4u);
    EXPECT_EQ(accepted.count("old:1"), 1u);
    EXPECT_EQ(accepted.count("run1:3"), 1u);
    EXPECT_TRUE(std::filesystem::exists(dir / "rejected" / "batch-00000000000001-old-0001.jsonl"));
}

TEST(EventUploaderTest, RefusesAnUnusableAddressOrKey) {
    struct Case {
        const char* url;
        const char* key;
    };
    // Among the cases are a scheme that is not HTTP, a space inside the host, and a key with a
    // line break, which would start a header of its own in the request.
    for (const Case& c :
         {Case{"ftp://collector.test", "k"}, Case{"https://collector .test", "k"},
          Case{"https://collector.test", ""}, Case{"https://collector.test", "k\r\nX-Evil: 1"}}) {
        EventUploader::Options options = Fast();
        options.url = c.url;
        options.key = c.key;
        std::string error;
        // The refusal comes from Start itself, as a null pointer with a reason, before any event
        // is queued.
        EXPECT_EQ(EventUploader::Start(Folder(), "run1", options, &error, Collector().Poster()), nullptr)
            << c.url;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace engine::analytics

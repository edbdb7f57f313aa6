#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::analytics {

// One event as the analytics services record it: one JSON object on one line,
//   {"time":"2025-03-01T12:00:00.250Z","session":"5f0c...","build":"0.1.0","seq":4,
//    "kind":"design","event":"LevelCompleted","properties":{"level":"12"},
//    "designEvent":"LevelCompleted:level12"}
// `session` is a random id made for each run and never stored, so events of one run belong
// together without naming the device or the player; (session, seq) identifies an event, which
// is how a collector recognises an event it has already received.
struct AnalyticsEvent {
    std::string time;  // UTC, ISO 8601 with milliseconds
    std::string session;
    std::string build;
    std::int64_t seq = 0;
    std::string kind = "design";  // "design" (game events) or "ad" (rewarded-video reports)
    std::string name;
    // In the order given; a key given twice keeps its last value in the JSON object.
    std::vector<std::pair<std::string, std::string>> properties;
    std::string designEvent;  // empty for ad events

    std::string ToJsonLine() const;  // no newline
    static std::optional<AnalyticsEvent> FromJson(std::string_view line);
    // "<session>:<seq>"
    std::string Id() const;
};

// Now, as the event's time stamp.
std::string UtcTimestampNow();
// 32 random hexadecimal digits, new for every call.
std::string NewSessionId();

}  // namespace engine::analytics

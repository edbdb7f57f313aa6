#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/analytics/AnalyticsEvent.h"

namespace engine::analytics {

// The analytics service that keeps events on the device: each event is appended as one JSON
// line to "events.jsonl" in its folder. When the file would grow past `maxBytes` it is rotated
// (events.jsonl -> events.1.jsonl -> ... -> events.<keepFiles>.jsonl, the oldest dropped), so
// the log never fills the device. Only what the game puts into an event is written: no key, no
// device or advertiser id.
class EventLog {
  public:
    struct Options {
        std::uintmax_t maxBytes = 1024 * 1024;
        int keepFiles = 3;
    };

    // Null, with the reason in `error`, when the folder cannot be made or the file opened.
    static std::unique_ptr<EventLog> Open(const std::filesystem::path& folder, Options options,
                                          std::string* error);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Writes the line and hands it to the system (flushed), so a killed game loses nothing that
    // was logged. False when the write failed (the reason is logged once).
    bool Append(const AnalyticsEvent& event);

    std::filesystem::path CurrentFile() const { return _folder / "events.jsonl"; }
    std::filesystem::path RotatedFile(int n) const;

  private:
    EventLog(std::filesystem::path folder, Options options) : _folder(std::move(folder)), _options(options) {}
    bool OpenFile();
    void Rotate();

    std::filesystem::path _folder;
    Options _options;
    std::FILE* _file = nullptr;
    std::uintmax_t _size = 0;
    bool _reportedFailure = false;
};

}  // namespace engine::analytics

/*
 * Sends each accepted line to stderr, the log file and the registered sinks, in that order. One
 * shared state holds the settings and outputs, and the public functions lock its mutex before
 * touching it. Write copies the sink list under that lock and calls the sinks after releasing it.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <vector>

namespace engine::log {
namespace {

struct SinkEntry {
    int id;
    Sink sink;
    void* user;
};

struct LogState {
    std::mutex mutex;
    LogLevel minimum = LogLevel::Info;
    bool quiet = false;
    std::ofstream file;
    std::vector<SinkEntry> sinks;
    int nextSinkId = 1;
};

// Built on first use, so logging also works while other static objects are still being
// initialised.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
}

void SetFile(const std::filesystem::path& path) {
    std::lock_guard lock(State().mutex);
    // Closed first because opening a stream that already has a file fails. The new file is
    // appended to; if it can't be opened, Write leaves the file out.
    State().file.close();
    State().file.open(path, std::ios::app);
}

void CloseFile() {
    std::lock_guard lock(State().mutex);
    State().file.close();
}

void SetQuiet(bool quiet) {
    std::lock_guard lock(State().mutex);
    State().quiet = quiet;
}

void Write(LogLevel level, std::string_view text) {
    std::vector<SinkEntry> sinks;
    {
        std::lock_guard lock(State().mutex);
        LogState& s = State();
        if (level < s.minimum) {
            return;
        }
        if (!s.quiet) {
            std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
        }
        if (s.file.is_open()) {
            s.file << '[' << LevelName(level) << "] " << text << '\n';
            // Flushed per line so that the last messages reach the file even if the process then
            // crashes.
            s.file.flush();
        }
        // A sink removed after this copy may still receive this line, so what its user pointer
        // refers to must outlast any Write in progress.
        sinks = s.sinks;
    }
    // Sinks run outside the lock so that one may log again without deadlocking.
    for (const SinkEntry& entry : sinks) {
        entry.sink(level, text, entry.user);
    }
}

int AddSink(Sink sink, void* user) {
    std::lock_guard lock(State().mutex);
    // Ids count up and are not handed out again, so removing an old id can't hit a newer sink.
    int id = State().nextSinkId++;
    State().sinks.push_back({id, sink, user});
    return id;
}

void RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

}  // namespace engine::log

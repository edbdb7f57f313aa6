/*
 * Appends events as JSON lines to one open file and shifts full files along a numbered chain. Open
 * builds the object and fails unless the file could be opened. From then on Append compares the
 * tracked `_size` with the limit, calls Rotate first if the line would not fit, then writes and
 * flushes.
 */
#include "engine/analytics/EventLog.h"

#include <system_error>

#include "engine/core/Log.h"

namespace engine::analytics {

std::unique_ptr<EventLog> EventLog::Open(const std::filesystem::path& folder, Options options,
                                         std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::unique_ptr<EventLog> log(new EventLog(folder, options));
    if (ec || !log->OpenFile()) {
        if (error != nullptr) {
            *error = "cannot write the event log in " + folder.string() + (ec ? ": " + ec.message() : "");
        }
        return nullptr;
    }
    return log;
}

EventLog::~EventLog() {
    if (_file != nullptr) {
        std::fclose(_file);
    }
}

std::filesystem::path EventLog::RotatedFile(int n) const {
    return _folder / ("events." + std::to_string(n) + ".jsonl");
}

bool EventLog::OpenFile() {
    _file = std::fopen(CurrentFile().string().c_str(), "ab");
    if (_file == nullptr) {
        return false;
    }
    std::error_code ec;
    // The file may already hold lines from an earlier run, so the size count starts from what is
    // on disk.
    _size = std::filesystem::file_size(CurrentFile(), ec);
    if (ec) {
        _size = 0;
    }
    return true;
}

void EventLog::Rotate() {
    std::fclose(_file);
    _file = nullptr;
    std::error_code ec;
    std::filesystem::remove(RotatedFile(_options.keepFiles), ec);
    // Goes from the highest number down so that each target name is already free: with keepFiles
    // 3, file 3 is removed, then 2 becomes 3, 1 becomes 2 and the current file becomes 1. Numbers
    // that do not exist yet just fail to rename, which is ignored.
    for (int n = _options.keepFiles - 1; n >= 1; --n) {
        std::filesystem::rename(RotatedFile(n), RotatedFile(n + 1), ec);
    }
    if (_options.keepFiles >= 1) {
        std::filesystem::rename(CurrentFile(), RotatedFile(1), ec);
    } else {
        std::filesystem::remove(CurrentFile(), ec);
    }
    OpenFile();
}

bool EventLog::Append(const AnalyticsEvent& event) {
    const std::string line = event.ToJsonLine() + "\n";
    // A line that exactly reaches maxBytes still fits. The `_size > 0` test lets a line longer
    // than the limit go into an empty file, where rotating would gain nothing.
    if (_file != nullptr && _size > 0 && _size + line.size() > _options.maxBytes) {
        Rotate();
    }
    const bool ok = _file != nullptr && std::fwrite(line.data(), 1, line.size(), _file) == line.size() &&
                    std::fflush(_file) == 0;
    if (ok) {
        _size += line.size();
    } else if (!_reportedFailure) {
        _reportedFailure = true;
        log::Warning("Analytics: cannot write to " + CurrentFile().string() + "; events are not kept");
    }
    return ok;
}

}  // namespace engine::analytics

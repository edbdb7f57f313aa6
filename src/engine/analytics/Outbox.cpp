/*
 * Stores events on disk in two stages: a pending file that Append extends, and sealed batch files
 * that are read, removed or rejected. Open must come first; it creates the folder and seals
 * pending files left by other sessions. SealPending renames the current pending file to a batch
 * name, after which Append starts a new one. The mutex guards the pending file, its count and age,
 * and the seal counter, while the batch functions work on sealed files without it.
 */
#include "engine/analytics/Outbox.h"

#include <algorithm>
#include <sstream>
#include <system_error>

#include "engine/analytics/AnalyticsEvent.h"
#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

namespace engine::analytics {

namespace {
// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.rfind(prefix, 0) == 0;
}
}  // namespace

Outbox::Outbox(std::filesystem::path folder, std::string session)
    : _folder(std::move(folder)), _session(std::move(session)) {}

Outbox::~Outbox() {
    if (_pending != nullptr) {
        std::fclose(_pending);
    }
}

std::filesystem::path Outbox::PendingFile() const {
    return _folder / ("pending-" + _session + ".jsonl");
}

bool Outbox::Open(std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    if (ec || !std::filesystem::is_directory(_folder)) {
        if (error != nullptr) {
            *error = "cannot use the outbox folder " + _folder.string();
        }
        return false;
    }
    std::lock_guard lock(_mutex);
    for (const auto& entry : std::filesystem::directory_iterator(_folder, ec)) {
        const std::string name = entry.path().filename().string();
        // The session id is part of the file name, so a pending file with another name was left by
        // a different run and nothing here will append to it.
        if (StartsWith(name, "pending-") && entry.path() != PendingFile()) {
            SealFileLocked(entry.path());
        }
    }
    return true;
}

bool Outbox::Append(const std::string& jsonLine) {
    std::lock_guard lock(_mutex);
    if (_pending == nullptr) {
        _pending = std::fopen(PendingFile().string().c_str(), "ab");
        if (_pending == nullptr) {
            return false;
        }
    }
    const std::string line = jsonLine + "\n";
    if (std::fwrite(line.data(), 1, line.size(), _pending) != line.size() || std::fflush(_pending) != 0) {
        return false;
    }
    // Only the first event after a seal sets the time, so PendingAge measures the oldest waiting
    // event. The steady clock keeps that age right when the device's clock is changed.
    if (_pendingCount == 0) {
        _oldestPending = std::chrono::steady_clock::now();
    }
    ++_pendingCount;
    return true;
}

std::size_t Outbox::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _pendingCount;
}

double Outbox::PendingAge() const {
    std::lock_guard lock(_mutex);
    if (!_oldestPending) {
        return 0.0;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - *_oldestPending).count();
}

// The caller holds `_mutex`, which guards `_sealed`.
void Outbox::SealFileLocked(const std::filesystem::path& pending) {
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    char name[96];
    // Zero padding makes name order follow time order: 1700000000123 ms, a session starting
    // 5f0c1a2b and the first seal give batch-01700000000123-5f0c1a2b-0001.jsonl. The counter keeps
    // names apart when several files are sealed within one millisecond, as can happen in Open.
    std::snprintf(name, sizeof name, "batch-%014lld-%.8s-%04d.jsonl", static_cast<long long>(millis),
                  _session.c_str(), ++_sealed);
    std::error_code ec;
    std::filesystem::rename(pending, _folder / name, ec);
    if (ec) {
        log::Warning("Analytics: cannot seal " + pending.filename().string() + ": " + ec.message());
    }
}

void Outbox::SealPending() {
    std::lock_guard lock(_mutex);
    if (_pendingCount == 0) {
        return;
    }
    // Closed before the rename, because an open handle could go on writing into the sealed batch.
    // The null pointer makes the next Append open a new pending file.
    if (_pending != nullptr) {
        std::fclose(_pending);
        _pending = nullptr;
    }
    SealFileLocked(PendingFile());
    _pendingCount = 0;
    _oldestPending.reset();
}

std::vector<std::filesystem::path> Outbox::Batches() const {
    std::vector<std::filesystem::path> batches;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, ec)) {
        if (StartsWith(entry.path().filename().string(), "batch-")) {
            batches.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting by name puts the oldest batch first.
    std::sort(batches.begin(), batches.end());
    return batches;
}

std::optional<std::vector<std::string>> Outbox::ReadBatch(const std::filesystem::path& batch) {
    // A batch holds a few dozen lines; what is no small regular file (a FIFO would block the
    // uploader for ever, a device never end) is no batch of ours.
    const TextFileResult file = ReadTextFile(batch, kMaxBatchBytes);
    if (!file.Ok()) {
        log::Warning("Analytics: cannot read " + batch.filename().string() + " (" + file.error + ")");
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::istringstream in(file.text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) {
            continue;
        }
        // One broken line would make the whole request body invalid JSON, so it is dropped and the
        // rest are kept. If no line is left the result is an empty list, not nullopt: the uploader
        // deletes an empty batch but sets an unreadable one aside.
        if (!AnalyticsEvent::FromJson(line)) {
            log::Warning("Analytics: skipped an unreadable event in " + batch.filename().string());
            continue;
        }
        lines.push_back(line);
    }
    return lines;
}

void Outbox::Remove(const std::filesystem::path& batch) {
    std::error_code ec;
    std::filesystem::remove(batch, ec);
}

void Outbox::Reject(const std::filesystem::path& batch) {
    std::error_code ec;
    // Batches does not look into subfolders, so a file moved here is not offered for sending
    // again.
    std::filesystem::create_directories(_folder / "rejected", ec);
    std::filesystem::rename(batch, _folder / "rejected" / batch.filename(), ec);
}

}  // namespace engine::analytics

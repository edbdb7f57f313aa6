#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine::analytics {

// The uploader's events on disk, so that nothing is lost offline or when the game is killed.
// The game appends each event to this run's "pending-<session>.jsonl" (one line, handed to the
// system at once). Sealing renames the pending file to a batch "batch-<ms>-<session>-<n>.jsonl":
// a batch never changes again, it is sent as a whole and removed only once the collector has
// acknowledged it, so a batch sent but not acknowledged (killed, offline) is sent again with the
// same events. Batch names sort in the order they were sealed. Pending files left by earlier
// runs are sealed when the outbox opens.
//
// Append runs on the game's thread, everything else on the uploader's; each call holds the
// outbox's lock only for its own file operation.
class Outbox {
  public:
    static constexpr std::size_t kMaxBatchBytes = 4u << 20;

    Outbox(std::filesystem::path folder, std::string session);
    ~Outbox();
    Outbox(const Outbox&) = delete;
    Outbox& operator=(const Outbox&) = delete;

    // Creates the folder and takes over what earlier runs left. False when the folder is unusable.
    bool Open(std::string* error);

    bool Append(const std::string& jsonLine);

    std::size_t PendingCount() const;
    // Seconds since the oldest pending event was appended; 0 when none is pending.
    double PendingAge() const;
    // Turns the pending events into a batch (nothing when none is pending).
    void SealPending();
    // The batches waiting to be sent, oldest first.
    std::vector<std::filesystem::path> Batches() const;
    // The batch's events, one JSON line each; a line cut short by a crash is skipped. Nullopt
    // (logged) when the file cannot be read or is larger than any batch the game makes.
    static std::optional<std::vector<std::string>> ReadBatch(const std::filesystem::path& batch);
    void Remove(const std::filesystem::path& batch);
    // A batch the collector refused for good moves to "rejected/" (kept, never sent again).
    void Reject(const std::filesystem::path& batch);

    const std::filesystem::path& folder() const { return _folder; }

  private:
    std::filesystem::path PendingFile() const;
    void SealFileLocked(const std::filesystem::path& pending);

    std::filesystem::path _folder;
    std::string _session;
    mutable std::mutex _mutex;
    std::FILE* _pending = nullptr;
    std::size_t _pendingCount = 0;
    std::optional<std::chrono::steady_clock::time_point> _oldestPending;
    int _sealed = 0;
};

}  // namespace engine::analytics

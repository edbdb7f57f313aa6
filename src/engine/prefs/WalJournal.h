#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {

// What a store's write-ahead journal ("prefs.sqlite-wal") holds, read the way SQLite reads it
// (the format is SQLite's documented WAL format). SQLite applies the journal's frames up to the
// first one that is damaged and silently drops the rest: the right thing after a torn write, but
// a player whose last saved coins vanish must at least find a line in the log saying so. This
// tells whether anything committed lies beyond the point where SQLite will stop.
struct WalJournal {
    bool exists = false;
    // The journal has a header SQLite accepts; without one SQLite ignores the whole journal.
    bool headerValid = false;
    // Transactions (commit frames) SQLite will apply.
    int appliedCommits = 0;
    // Commit frames of the journal's current generation (same salts) that lie past the first
    // damaged frame: committed writes that SQLite will drop.
    int droppedCommits = 0;
    std::uint64_t bytes = 0;

    // True when opening the store loses writes that were committed: a damaged frame before a later
    // commit, or a non-empty journal whose header is unreadable.
    bool LosesCommittedWrites() const;

    // Reads the journal of the store at `storeFile` (storeFile + "-wal"); a missing journal gives
    // exists == false. Journals above a few megabytes are not read frame by frame (a preferences
    // store never writes that much between checkpoints) and count as whole.
    static WalJournal Inspect(const std::filesystem::path& storeFile);
};

}  // namespace engine

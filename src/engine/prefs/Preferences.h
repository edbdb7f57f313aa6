#pragma once

// The player's stored preferences: small integer, float and string values by key that must outlive
// the process (coins, level, chosen weapon, settings, JSON records of item progress).
//
// Why SQLite rather than a text file we rewrite: the game writes a value and flushes it at once,
// many times per session, and a phone may kill the app at any moment. A rewritten file can be left
// half-written; a committed SQLite transaction cannot. Each Set or Delete is one committed
// transaction in WAL mode with synchronous=FULL, so when it returns the value is on disk and
// survives the process being killed (and the device losing power) right afterwards. Flush() is
// therefore not where durability happens; it reports whether every write since the last Flush
// reached the store.
//
// Opening never refuses to start the game, and never loses progress without one line in the log
// ("[Preferences] ...") saying what happened:
// - A file that is damaged (garbage, truncated, too short to be a store, unwritable by its own
//   header) is moved aside to "prefs.sqlite.corrupt-<timestamp>" and a fresh store takes its place,
//   holding every value that could still be read from the old one. Losing progress is bad, but
//   refusing to start the game is worse; the old file stays there for a support request.
// - A problem of this run rather than of the file (a full disk, an I/O error) leaves the file
//   where it is: this run keeps the values it could read in memory, and the next start reads the
//   file again.
// - A journal that belongs to another database is moved aside ("prefs.sqlite-wal.foreign-...") and
//   the store opens as it was last written back; a damaged journal that drops committed writes is
//   copied aside and the writes before the damage are kept.
// A write is tried at every open, so a store that reads but cannot be written is found at once
// rather than at the first coin collected. Nothing here throws.
//
// Each key holds one kind of value. Reading it as another kind returns the caller's default, as if
// the key were absent (with a warning, once per key); writing it as another kind replaces the
// value and its kind.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3_stmt;

namespace engine {

namespace store_files {
struct StoreShape;
}

class Preferences {
  public:
    // Stored in the "kind" column; the numbers are on disk, so never renumber them.
    enum class Kind { Int = 0, Float = 1, String = 2 };

    // One stored value, as Entries lists them.
    struct Entry {
        std::string key;
        Kind kind = Kind::Int;
        std::variant<std::int64_t, double, std::string> value;
    };

    // Opens (or creates) "prefs.sqlite" in dataDir, creating the folder. When no file store can be
    // used at all, the store lives in memory for this run and an error is logged; only a process
    // that cannot even allocate that gets null. `vfs` names the SQLite VFS to use (empty: the
    // platform's default); tests pass one that injects I/O faults.
    static std::unique_ptr<Preferences> Open(const std::filesystem::path& dataDir,
                                             const std::string& vfs = {});
    // A store that is never written to disk; for tests and for runs without a data folder. Null
    // (logged) only when SQLite cannot allocate it.
    static std::unique_ptr<Preferences> OpenInMemory();

    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    // Each returns false (and logs) when the value could not be stored.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // True when every write since the previous Flush was committed to the store.
    bool Flush();

    // Every stored value, in key order.
    std::vector<Entry> Entries() const;

    // Where the store lives; empty for an in-memory store.
    const std::filesystem::path& FilePath() const { return _filePath; }

  private:
    // The SQLite handle and its prepared statements; defined in the .cpp so that no caller sees
    // sqlite3.h.
    struct Connection;
    struct ConnectResult;

    Preferences(std::unique_ptr<Connection> connection, std::filesystem::path filePath);

    // `checkpointed`: what the file alone held, when a journal lies beside it (see Open).
    static ConnectResult Connect(const std::string& name, const std::string& vfs, bool onDisk,
                                 const store_files::StoreShape* checkpointed = nullptr);
    static std::unique_ptr<Preferences> InMemoryAfterFailure(const std::string& why);
    // This run in memory, holding `entries` (read from a file that stays where it is).
    static std::unique_ptr<Preferences> InMemoryCopy(const std::string& why,
                                                     const std::vector<Entry>& entries);
    // The damaged store moved aside and a fresh one in its place, holding `entries`.
    static std::unique_ptr<Preferences> FreshAfterDamage(const std::filesystem::path& file,
                                                         const std::string& vfs, const std::string& problem,
                                                         const std::vector<Entry>& entries);
    bool RunWrite(sqlite3_stmt* statement, bool bound, const std::string& action);
    bool Insert(const std::vector<Entry>& entries);
    void WarnOtherKind(std::string_view key, Kind wanted) const;

    std::unique_ptr<Connection> _connection;
    std::filesystem::path _filePath;
    bool _writeFailedSinceFlush = false;
    mutable std::set<std::string, std::less<>> _warnedKeys;
};

}  // namespace engine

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
// A store that cannot be read (garbage, truncated, wrong permissions) is moved aside to
// "prefs.sqlite.corrupt-<timestamp>" with one error line in the log, and a fresh store takes its
// place: losing progress is bad, but refusing to start the game is worse, and the old file stays
// there for a support request. Nothing here throws.
//
// Each key holds one kind of value. Reading it as another kind returns the caller's default, as if
// the key were absent; writing it as another kind replaces the value and its kind.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace engine {

class Preferences {
  public:
    // Opens (or creates) "prefs.sqlite" in dataDir, creating the folder. When no file store can be
    // used at all, the store lives in memory for this run and an error is logged; only a process
    // that cannot even allocate that gets null.
    static std::unique_ptr<Preferences> Open(const std::filesystem::path& dataDir);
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

    // Where the store lives; empty for an in-memory store.
    const std::filesystem::path& FilePath() const { return _filePath; }

  private:
    // The SQLite handle and its prepared statements; defined in the .cpp so that no caller sees
    // sqlite3.h.
    struct Connection;
    struct ConnectResult;

    Preferences(std::unique_ptr<Connection> connection, std::filesystem::path filePath);

    static ConnectResult Connect(const std::string& name, bool onDisk);
    static std::unique_ptr<Preferences> InMemoryAfterFailure(const std::string& why);
    bool RunWrite(sqlite3_stmt* statement, bool bound, const std::string& action);

    std::unique_ptr<Connection> _connection;
    std::filesystem::path _filePath;
    bool _writeFailedSinceFlush = false;
};

}  // namespace engine

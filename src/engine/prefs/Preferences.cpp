#include "engine/prefs/Preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/StoreFiles.h"
#include "engine/prefs/StoreSync.h"
#include "engine/prefs/WalJournal.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.sqlite";
constexpr int kBusyTimeoutMs = 2000;
// SQLite's smallest page. SQLite reads a shorter file as an empty database and overwrites it at the
// first write, so a store cut down to a few bytes would vanish without a word.
constexpr std::uintmax_t kMinStoreBytes = 512;

using Kind = Preferences::Kind;
using Entry = Preferences::Entry;

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Int:
            return "an int";
        case Kind::Float:
            return "a float";
        case Kind::String:
            return "a string";
    }
    return "a value";
}

// Resets a statement when a read leaves scope, whichever way it leaves.
class StatementReset {
  public:
    explicit StatementReset(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementReset() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementReset(const StatementReset&) = delete;
    StatementReset& operator=(const StatementReset&) = delete;

  private:
    sqlite3_stmt* _statement;
};

bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A non-null pointer even for an empty view, so that "" is stored as empty text, not NULL.
    const char* data = text.data() != nullptr ? text.data() : "";
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
           SQLITE_OK;
}

// Problems that a new file fixes. Anything else (busy, a full disk, an I/O error, out of memory)
// says nothing about the file itself, so the file is kept and only this run goes without it.
bool IsProblemOfTheFile(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_ERROR:  // e.g. a table of another shape under our name
            return true;
        default:
            return false;
    }
}

// Every row of the values table, as far as it can be read: a damaged table gives the rows before
// the damage. Rows of an unknown kind are skipped.
std::vector<Entry> ReadEntries(sqlite3* db) {
    std::vector<Entry> entries;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs ORDER BY key", -1, &statement, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(statement);
        return entries;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const int kind = sqlite3_column_int(statement, 1);
        const unsigned char* key = sqlite3_column_text(statement, 0);
        if (key == nullptr || kind < 0 || kind > static_cast<int>(Kind::String)) {
            continue;
        }
        Entry entry;
        entry.key.assign(reinterpret_cast<const char*>(key),
                         static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
        entry.kind = static_cast<Kind>(kind);
        if (entry.kind == Kind::Int) {
            entry.value = static_cast<std::int64_t>(sqlite3_column_int64(statement, 2));
        } else if (entry.kind == Kind::Float) {
            entry.value = sqlite3_column_double(statement, 2);
        } else {
            const unsigned char* text = sqlite3_column_text(statement, 2);
            entry.value = text == nullptr
                              ? std::string()
                              : std::string(reinterpret_cast<const char*>(text),
                                            static_cast<size_t>(sqlite3_column_bytes(statement, 2)));
        }
        entries.push_back(std::move(entry));
    }
    sqlite3_finalize(statement);
    return entries;
}

// What can still be read of a store that will not open for writing: through SQLite read-only
// (journal included), else from the file alone as it was last written back.
std::vector<Entry> SalvageEntries(const std::filesystem::path& file, const std::string& vfs) {
    std::vector<Entry> entries;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, vfs.empty() ? nullptr : vfs.c_str()) ==
        SQLITE_OK) {
        entries = ReadEntries(db);
    }
    sqlite3_close(db);
    if (entries.empty()) {
        store_files::ReadCheckpointed(file, [&entries](sqlite3* image) { entries = ReadEntries(image); });
    }
    return entries;
}

std::string ValuesNote(const std::vector<Entry>& entries) {
    if (entries.empty()) {
        return "";
    }
    return " with the " + std::to_string(entries.size()) + " value(s) that could still be read";
}

}  // namespace

struct Preferences::Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* exists = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        for (sqlite3_stmt* statement : {select, upsert, exists, remove, removeAll}) {
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
    }

    std::string Error() const { return db != nullptr ? sqlite3_errmsg(db) : "out of memory"; }

    bool Prepare(const char* sql, sqlite3_stmt** statement) const {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK;
    }

    // Runs a statement that yields one text row (a pragma) and returns that text.
    bool QueryText(const char* sql, std::string* text) const {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
            return false;
        }
        int rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            const unsigned char* value = sqlite3_column_text(statement, 0);
            *text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
        }
        sqlite3_finalize(statement);
        return rc == SQLITE_ROW || rc == SQLITE_DONE;
    }
};

struct Preferences::ConnectResult {
    std::unique_ptr<Connection> connection;
    int code = SQLITE_OK;
    std::string reason;
    // Why the journal beside the file is not the store's own, when that is why the connection failed.
    std::string journalProblem;
};

Preferences::ConnectResult Preferences::Connect(const std::string& name, const std::string& vfs, bool onDisk,
                                                const store_files::StoreShape* checkpointed) {
    ConnectResult result;
    auto connection = std::make_unique<Connection>();
    auto fail = [&](int code, std::string reason) {
        result.code = code;
        result.reason = std::move(reason);
        return std::move(result);
    };
    int rc = sqlite3_open_v2(name.c_str(), &connection->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             vfs.empty() ? nullptr : vfs.c_str());
    if (rc != SQLITE_OK) {
        return fail(rc, connection->Error());
    }
    sqlite3_extended_result_codes(connection->db, 1);
    sqlite3_busy_timeout(connection->db, kBusyTimeoutMs);
    // Closing a store's last connection normally copies the journal into the file. Until this
    // connection has shown the store is sound, a close must leave both files as they were: a journal
    // that is not the store's own would otherwise be written into it for good.
    sqlite3_db_config(connection->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (sqlite3_db_readonly(connection->db, "main") == 1) {
        return fail(SQLITE_READONLY, "the file cannot be written");
    }
    // The file alone was a sound store: whatever is wrong with it together with its journal comes
    // from the journal.
    const bool checkpointSound = checkpointed != nullptr && checkpointed->intact && checkpointed->hasPrefs;
    // Reading a garbage file fails here with "file is not a database"; a damaged real one reports
    // its first problem instead of "ok".
    std::string check;
    if (!connection->QueryText("PRAGMA quick_check", &check)) {
        result.journalProblem = checkpointSound ? connection->Error() : "";
        return fail(sqlite3_extended_errcode(connection->db), connection->Error());
    }
    if (check != "ok") {
        result.journalProblem = checkpointSound ? "with it the store fails its check: " + check : "";
        return fail(SQLITE_CORRUPT, "integrity check: " + check);
    }
    if (checkpointSound) {
        const store_files::StoreShape live = store_files::ReadShape(connection->db);
        if (!live.hasPrefs || (checkpointed->storeId && live.storeId != checkpointed->storeId)) {
            result.journalProblem = "it holds another database";
            return fail(SQLITE_NOTADB, result.journalProblem);
        }
    }
    if (onDisk) {
        std::string mode;
        const std::string wanted = StoreSync::JournalMode();
        if (!connection->QueryText(("PRAGMA journal_mode=" + wanted).c_str(), &mode)) {
            return fail(sqlite3_extended_errcode(connection->db), connection->Error());
        }
        if (mode != wanted) {
            // Still durable with synchronous=FULL, only slower; worth knowing but not worth failing.
            log::Warning("[Preferences] " + Quoted(name) + " runs in journal mode " + Quoted(mode) +
                         ", not " + Quoted(wanted));
        }
    }
    // FULL makes each commit wait for the WAL to reach the disk, so a flushed value also survives a
    // power cut, not only a killed process. Writes are a handful per level; the cost does not show.
    // The store's identity (a random number drawn once, when the store is created) tells a journal
    // of this store from one of another database left under its name; `opens` counts the starts.
    const char* setup =
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
        "CREATE TABLE IF NOT EXISTS store(id INTEGER NOT NULL, opens INTEGER NOT NULL DEFAULT 0);"
        "INSERT INTO store(id) SELECT random() WHERE NOT EXISTS (SELECT 1 FROM store);";
    if (sqlite3_exec(connection->db, setup, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail(sqlite3_extended_errcode(connection->db), connection->Error());
    }
    // A store can read fine and refuse every write (a damaged header marks it read-only; a full disk
    // takes no more pages): find out now, with a real commit, not at the first coin collected. The
    // value must change: SQLite writes nothing for an update that leaves a row as it was.
    if (sqlite3_exec(connection->db, "UPDATE store SET opens = opens + 1", nullptr, nullptr, nullptr) !=
        SQLITE_OK) {
        return fail(sqlite3_extended_errcode(connection->db),
                    std::string("a test write failed: ") + connection->Error());
    }
    bool prepared =
        connection->Prepare("SELECT kind, value FROM prefs WHERE key = ?1", &connection->select) &&
        connection->Prepare(
            "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
            &connection->upsert) &&
        connection->Prepare("SELECT 1 FROM prefs WHERE key = ?1", &connection->exists) &&
        connection->Prepare("DELETE FROM prefs WHERE key = ?1", &connection->remove) &&
        connection->Prepare("DELETE FROM prefs", &connection->removeAll);
    if (!prepared) {
        return fail(sqlite3_extended_errcode(connection->db), connection->Error());
    }
    sqlite3_db_config(connection->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    result.connection = std::move(connection);
    return result;
}

std::unique_ptr<Preferences> Preferences::Open(const std::filesystem::path& dataDir, const std::string& vfs) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        return InMemoryAfterFailure("cannot create the data folder " + Quoted(dataDir.string()) + " (" +
                                    ec.message() + ")");
    }
    const std::filesystem::path file = dataDir / kFileName;
    const bool fileExists = std::filesystem::exists(file, ec);
    if (fileExists) {
        const std::uintmax_t bytes = std::filesystem::file_size(file, ec);
        if (!ec && bytes < kMinStoreBytes) {
            return FreshAfterDamage(file, vfs,
                                    Quoted(file.string()) + " is only " + std::to_string(bytes) +
                                        " byte(s) long, too short to be a store",
                                    {});
        }
    }

    // The journal is read before SQLite opens the store, which applies what it can of it and resets it.
    const WalJournal journal = WalJournal::Inspect(file);
    std::optional<store_files::StoreShape> checkpointed;
    if (journal.exists) {
        checkpointed.emplace();
        store_files::ReadCheckpointed(
            file, [&checkpointed](sqlite3* db) { checkpointed = store_files::ReadShape(db); });
    }
    ConnectResult first = Connect(file.string(), vfs, true, checkpointed ? &*checkpointed : nullptr);
    std::string journalNote;
    if (!first.journalProblem.empty()) {
        const bool foreign = first.code == SQLITE_NOTADB;
        const auto aside = store_files::MoveJournalAside(file, foreign ? "foreign" : "damaged");
        const std::string why = first.journalProblem;
        first = Connect(file.string(), vfs, true);
        if (first.connection && aside) {
            log::Error("[Preferences] the journal beside " + Quoted(file.string()) +
                       " does not belong to it (" + why + "); moved it to " + Quoted(aside->string()) +
                       " and kept the store as it was last written back");
            return std::unique_ptr<Preferences>(new Preferences(std::move(first.connection), file));
        }
    } else if (journal.LosesCommittedWrites()) {
        const auto copy = store_files::CopyJournalAside(file, "damaged");
        journalNote = "[Preferences] the journal of " + Quoted(file.string()) + " is damaged: " +
                      (journal.headerValid ? std::to_string(journal.droppedCommits) + " committed write(s)"
                                           : std::string("the writes in it")) +
                      " could not be read and are lost; the store keeps everything written before" +
                      (copy ? " (a copy of the journal is in " + Quoted(copy->string()) + ")" : "");
    }
    if (first.connection) {
        if (!journalNote.empty()) {
            log::Error(journalNote);
        }
        return std::unique_ptr<Preferences>(new Preferences(std::move(first.connection), file));
    }
    first.connection.reset();
    if (!fileExists && !std::filesystem::exists(file, ec)) {
        // Nothing was there and nothing could be made: the folder is the problem, not a file.
        return InMemoryAfterFailure("cannot create the store " + Quoted(file.string()) + " (" + first.reason +
                                    ")");
    }
    const std::vector<Entry> entries = SalvageEntries(file, vfs);
    if (IsProblemOfTheFile(first.code)) {
        return FreshAfterDamage(file, vfs, Quoted(file.string()) + " is unusable (" + first.reason + ")",
                                entries);
    }
    return InMemoryCopy(Quoted(file.string()) + " cannot be used in this run (" + first.reason + ")",
                        entries);
}

std::unique_ptr<Preferences> Preferences::FreshAfterDamage(const std::filesystem::path& file,
                                                           const std::string& vfs, const std::string& problem,
                                                           const std::vector<Entry>& entries) {
    std::string moveError;
    const std::optional<std::filesystem::path> aside = store_files::MoveStoreAside(file, &moveError);
    if (!aside) {
        return InMemoryCopy(problem + " and could not be moved aside (" + moveError + ")", entries);
    }
    ConnectResult fresh = Connect(file.string(), vfs, true);
    if (!fresh.connection) {
        return InMemoryCopy(problem + "; moved it to " + Quoted(aside->string()) +
                                " but a fresh store failed too (" + fresh.reason + ")",
                            entries);
    }
    std::unique_ptr<Preferences> store(new Preferences(std::move(fresh.connection), file));
    const bool kept = store->Insert(entries);
    log::Error("[Preferences] " + problem + "; moved it to " + Quoted(aside->string()) +
               " and started a fresh store" +
               (kept ? ValuesNote(entries) : " (the values read from it could not be written)"));
    return store;
}

std::unique_ptr<Preferences> Preferences::OpenInMemory() {
    ConnectResult result = Connect(":memory:", {}, false);
    if (!result.connection) {
        // Only an exhausted process gets here; there is no store left to fall back on.
        log::Error("[Preferences] cannot create an in-memory store (" + result.reason + ")");
        return nullptr;
    }
    return std::unique_ptr<Preferences>(new Preferences(std::move(result.connection), {}));
}

std::unique_ptr<Preferences> Preferences::InMemoryAfterFailure(const std::string& why) {
    log::Error("[Preferences] " + why + "; this run keeps preferences in memory only");
    return OpenInMemory();
}

std::unique_ptr<Preferences> Preferences::InMemoryCopy(const std::string& why,
                                                       const std::vector<Entry>& entries) {
    std::unique_ptr<Preferences> store = OpenInMemory();
    const bool kept = store != nullptr && store->Insert(entries);
    log::Error("[Preferences] " + why +
               "; the file is kept and read again at the next start; this run keeps " +
               "preferences in memory only" + (kept ? ValuesNote(entries) : ""));
    return store;
}

// One transaction for all: a fresh store either gets every salvaged value or none.
bool Preferences::Insert(const std::vector<Entry>& entries) {
    if (entries.empty()) {
        return true;
    }
    sqlite3* db = _connection->db;
    if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    sqlite3_stmt* upsert = _connection->upsert;
    bool ok = true;
    for (const Entry& entry : entries) {
        StatementReset reset(upsert);
        bool bound = BindText(upsert, 1, entry.key) &&
                     sqlite3_bind_int(upsert, 2, static_cast<int>(entry.kind)) == SQLITE_OK;
        if (const auto* integer = std::get_if<std::int64_t>(&entry.value)) {
            bound = bound && sqlite3_bind_int64(upsert, 3, *integer) == SQLITE_OK;
        } else if (const auto* real = std::get_if<double>(&entry.value)) {
            bound = bound && sqlite3_bind_double(upsert, 3, *real) == SQLITE_OK;
        } else {
            bound = bound && BindText(upsert, 3, std::get<std::string>(entry.value));
        }
        ok = ok && bound && sqlite3_step(upsert) == SQLITE_DONE;
    }
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return ok;
}

std::vector<Preferences::Entry> Preferences::Entries() const {
    return ReadEntries(_connection->db);
}

Preferences::Preferences(std::unique_ptr<Connection> connection, std::filesystem::path filePath)
    : _connection(std::move(connection)), _filePath(std::move(filePath)) {}

Preferences::~Preferences() = default;

namespace {

// What the select statement found for a key.
enum class Found { Value, Absent, OtherKind };

// Steps the select statement for key. A value of another kind counts as absent for the caller.
Found FindValue(sqlite3* db, sqlite3_stmt* select, std::string_view key, Kind kind) {
    if (!BindText(select, 1, key)) {
        return Found::Absent;
    }
    int rc = sqlite3_step(select);
    if (rc == SQLITE_ROW) {
        return sqlite3_column_int(select, 0) == static_cast<int>(kind) ? Found::Value : Found::OtherKind;
    }
    if (rc != SQLITE_DONE) {
        log::Error("[Preferences] cannot read " + Quoted(key) + ": " + sqlite3_errmsg(db));
    }
    return Found::Absent;
}

}  // namespace

// A value of another kind is a damaged or hand-edited store (or a key the game reads two ways):
// the default is right, but the progress it stands for is gone, so it is said once per key.
void Preferences::WarnOtherKind(std::string_view key, Kind wanted) const {
    if (!_warnedKeys.insert(std::string(key)).second) {
        return;
    }
    const int stored = sqlite3_column_int(_connection->select, 0);
    const std::string what = stored >= 0 && stored <= static_cast<int>(Kind::String)
                                 ? KindName(static_cast<Kind>(stored))
                                 : "a value of unknown kind " + std::to_string(stored);
    log::Warning("[Preferences] " + Quoted(key) + " holds " + what + ", not " + KindName(wanted) +
                 "; reading it as absent");
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    StatementReset reset(_connection->select);
    const Found found = FindValue(_connection->db, _connection->select, key, Kind::Int);
    if (found != Found::Value) {
        if (found == Found::OtherKind) {
            WarnOtherKind(key, Kind::Int);
        }
        return defaultValue;
    }
    // A number beyond int (only a hand-edited store holds one) reads as the nearest int.
    const sqlite3_int64 value = sqlite3_column_int64(_connection->select, 1);
    return static_cast<int>(std::clamp<sqlite3_int64>(value, INT_MIN, INT_MAX));
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    StatementReset reset(_connection->select);
    const Found found = FindValue(_connection->db, _connection->select, key, Kind::Float);
    if (found != Found::Value) {
        if (found == Found::OtherKind) {
            WarnOtherKind(key, Kind::Float);
        }
        return defaultValue;
    }
    return static_cast<float>(sqlite3_column_double(_connection->select, 1));
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    StatementReset reset(_connection->select);
    const Found found = FindValue(_connection->db, _connection->select, key, Kind::String);
    if (found != Found::Value) {
        if (found == Found::OtherKind) {
            WarnOtherKind(key, Kind::String);
        }
        return std::string(defaultValue);
    }
    const unsigned char* text = sqlite3_column_text(_connection->select, 1);
    int size = sqlite3_column_bytes(_connection->select, 1);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size))
                           : std::string();
}

bool Preferences::SetInt(std::string_view key, int value) {
    sqlite3_stmt* upsert = _connection->upsert;
    bool bound = BindText(upsert, 1, key) &&
                 sqlite3_bind_int(upsert, 2, static_cast<int>(Kind::Int)) == SQLITE_OK &&
                 sqlite3_bind_int(upsert, 3, value) == SQLITE_OK;
    return RunWrite(upsert, bound, "store " + Quoted(key));
}

bool Preferences::SetFloat(std::string_view key, float value) {
    sqlite3_stmt* upsert = _connection->upsert;
    bool bound = BindText(upsert, 1, key) &&
                 sqlite3_bind_int(upsert, 2, static_cast<int>(Kind::Float)) == SQLITE_OK &&
                 sqlite3_bind_double(upsert, 3, static_cast<double>(value)) == SQLITE_OK;
    return RunWrite(upsert, bound, "store " + Quoted(key));
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
    sqlite3_stmt* upsert = _connection->upsert;
    bool bound = BindText(upsert, 1, key) &&
                 sqlite3_bind_int(upsert, 2, static_cast<int>(Kind::String)) == SQLITE_OK &&
                 BindText(upsert, 3, value);
    return RunWrite(upsert, bound, "store " + Quoted(key));
}

bool Preferences::HasKey(std::string_view key) const {
    sqlite3_stmt* exists = _connection->exists;
    StatementReset reset(exists);
    if (!BindText(exists, 1, key)) {
        return false;
    }
    int rc = sqlite3_step(exists);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        log::Error("[Preferences] cannot read " + Quoted(key) + ": " + _connection->Error());
    }
    return rc == SQLITE_ROW;
}

bool Preferences::DeleteKey(std::string_view key) {
    sqlite3_stmt* remove = _connection->remove;
    return RunWrite(remove, BindText(remove, 1, key), "delete " + Quoted(key));
}

bool Preferences::DeleteAll() {
    return RunWrite(_connection->removeAll, true, "delete every key");
}

bool Preferences::Flush() {
    // Every write already committed (or failed and was logged) before it returned; all that is left
    // is to tell the caller whether they all made it, and, in a browser, to copy the committed
    // file to the browser's storage.
    bool allWritten = !_writeFailedSinceFlush;
    _writeFailedSinceFlush = false;
    if (!_filePath.empty()) {
        StoreSync::Request();
    }
    return allWritten;
}

// Outside a transaction each statement commits on its own, so a write that returns true is on disk.
bool Preferences::RunWrite(sqlite3_stmt* statement, bool bound, const std::string& action) {
    StatementReset reset(statement);
    int rc = bound ? sqlite3_step(statement) : SQLITE_TOOBIG;
    if (rc == SQLITE_DONE) {
        return true;
    }
    std::string reason = bound ? _connection->Error() : "the key or value cannot be bound";
    log::Error("[Preferences] cannot " + action + ": " + reason);
    _writeFailedSinceFlush = true;
    return false;
}

}  // namespace engine

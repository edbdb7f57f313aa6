#include "engine/prefs/Preferences.h"

#include <sqlite3.h>

#include <ctime>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/StoreSync.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.sqlite";
constexpr int kBusyTimeoutMs = 2000;

// Stored in the "kind" column; the numbers are on disk, so never renumber them.
enum class Kind { Int = 0, Float = 1, String = 2 };

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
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

// Problems that a new file fixes. Anything else (busy, disk full, out of memory) says nothing about
// the file itself, so the file is kept and only this run goes without a stored store.
bool IsProblemOfTheFile(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_IOERR:
        case SQLITE_ERROR:  // e.g. a table of another shape under our name
            return true;
        default:
            return false;
    }
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".corrupt-" + Timestamp();
    std::filesystem::path candidate = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

// Moves the store and its journal aside so that a fresh store never picks up their pages. Returns
// the new name of the store file, or an empty path (with the reason in *error) when it stays.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string* error) {
    const std::filesystem::path aside = FreeAsideName(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec && std::filesystem::exists(file)) {
        *error = ec.message();
        return {};
    }
    for (const char* suffix : {"-wal", "-journal"}) {
        std::filesystem::rename(file.string() + suffix, aside.string() + suffix, ec);
    }
    // The shared-memory index only describes the moved WAL; it is rebuilt on demand.
    std::filesystem::remove(file.string() + "-shm", ec);
    return aside;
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
};

Preferences::ConnectResult Preferences::Connect(const std::string& name, bool onDisk) {
    ConnectResult result;
    auto connection = std::make_unique<Connection>();
    auto fail = [&](int code, std::string reason) {
        result.code = code;
        result.reason = std::move(reason);
        return std::move(result);
    };
    int rc =
        sqlite3_open_v2(name.c_str(), &connection->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        return fail(rc, connection->Error());
    }
    sqlite3_extended_result_codes(connection->db, 1);
    sqlite3_busy_timeout(connection->db, kBusyTimeoutMs);
    if (sqlite3_db_readonly(connection->db, "main") == 1) {
        return fail(SQLITE_READONLY, "the file cannot be written");
    }
    // Reading a garbage file fails here with "file is not a database"; a damaged real one reports
    // its first problem instead of "ok".
    std::string check;
    if (!connection->QueryText("PRAGMA quick_check", &check)) {
        return fail(sqlite3_extended_errcode(connection->db), connection->Error());
    }
    if (check != "ok") {
        return fail(SQLITE_CORRUPT, "integrity check: " + check);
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
    const char* setup =
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";
    if (sqlite3_exec(connection->db, setup, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail(sqlite3_extended_errcode(connection->db), connection->Error());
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
    result.connection = std::move(connection);
    return result;
}

std::unique_ptr<Preferences> Preferences::Open(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        return InMemoryAfterFailure("cannot create the data folder " + Quoted(dataDir.string()) + " (" +
                                    ec.message() + ")");
    }
    const std::filesystem::path file = dataDir / kFileName;
    ConnectResult first = Connect(file.string(), true);
    if (first.connection) {
        return std::unique_ptr<Preferences>(new Preferences(std::move(first.connection), file));
    }
    const std::string problem = Quoted(file.string()) + " is unreadable (" + first.reason + ")";
    if (!IsProblemOfTheFile(first.code)) {
        return InMemoryAfterFailure(problem);
    }
    std::string moveError;
    const std::filesystem::path aside = MoveAside(file, &moveError);
    if (aside.empty()) {
        return InMemoryAfterFailure(problem + " and could not be moved aside (" + moveError + ")");
    }
    ConnectResult fresh = Connect(file.string(), true);
    if (!fresh.connection) {
        return InMemoryAfterFailure(problem + "; moved it to " + Quoted(aside.string()) +
                                    " but a fresh store failed too (" + fresh.reason + ")");
    }
    log::Error("[Preferences] " + problem + "; moved it to " + Quoted(aside.string()) +
               " and started a fresh store");
    return std::unique_ptr<Preferences>(new Preferences(std::move(fresh.connection), file));
}

std::unique_ptr<Preferences> Preferences::OpenInMemory() {
    ConnectResult result = Connect(":memory:", false);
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

Preferences::Preferences(std::unique_ptr<Connection> connection, std::filesystem::path filePath)
    : _connection(std::move(connection)), _filePath(std::move(filePath)) {}

Preferences::~Preferences() = default;

namespace {

// Steps the select statement for key and tells whether it found a value of the wanted kind. A
// value of another kind counts as absent.
bool FindValue(sqlite3* db, sqlite3_stmt* select, std::string_view key, Kind kind) {
    if (!BindText(select, 1, key)) {
        return false;
    }
    int rc = sqlite3_step(select);
    if (rc == SQLITE_ROW) {
        return sqlite3_column_int(select, 0) == static_cast<int>(kind);
    }
    if (rc != SQLITE_DONE) {
        log::Error("[Preferences] cannot read " + Quoted(key) + ": " + sqlite3_errmsg(db));
    }
    return false;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    StatementReset reset(_connection->select);
    if (!FindValue(_connection->db, _connection->select, key, Kind::Int)) {
        return defaultValue;
    }
    return sqlite3_column_int(_connection->select, 1);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    StatementReset reset(_connection->select);
    if (!FindValue(_connection->db, _connection->select, key, Kind::Float)) {
        return defaultValue;
    }
    return static_cast<float>(sqlite3_column_double(_connection->select, 1));
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    StatementReset reset(_connection->select);
    if (!FindValue(_connection->db, _connection->select, key, Kind::String)) {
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

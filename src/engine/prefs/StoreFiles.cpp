/*
 * Handles a SQLite store as files on disk, moving or copying damaged ones aside and looking into a
 * store without disturbing it. The functions that set files aside take their target from one
 * naming helper, so an earlier copy keeps its name, and report failure as nullopt rather than
 * throwing. The inspection side loads the main file alone into an in-memory database and lends
 * that handle to a callback; the shape reader works on any open handle, so it can serve as that
 * callback's body. No state is kept between calls.
 */
#include "engine/prefs/StoreFiles.h"

#include <sqlite3.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>

namespace engine::store_files {
namespace {

// A store of preferences is a few pages; a file far bigger is not read into memory for a check.
constexpr std::uint64_t kMaxImageBytes = 64u << 20;
// Offsets in SQLite's database header: the file format's write and read versions (2 means WAL).
constexpr std::size_t kWriteVersionByte = 18;
constexpr std::size_t kReadVersionByte = 19;

// UTC to the second, so names sort by time and do not shift with the device's time zone.
std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

std::string JournalOf(const std::filesystem::path& file) {
    return file.string() + "-wal";
}

}  // namespace

// Two calls within one second share a timestamp, so the second gets "-2" appended, the third "-3".
// Nothing is created here: the name is only free at the moment of the check.
std::filesystem::path AsideName(const std::filesystem::path& file, std::string_view what) {
    const std::string base = file.string() + "." + std::string(what) + "-" + Timestamp();
    std::filesystem::path candidate = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

// `error` must not be null: it is written on both failure paths. The main file goes first, so if
// its rename fails the journals are still beside it and the store is unchanged.
std::optional<std::filesystem::path> MoveStoreAside(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        *error = "there is no such file";
        return std::nullopt;
    }
    const std::filesystem::path aside = AsideName(file, "corrupt");
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        *error = ec.message();
        return std::nullopt;
    }
    // SQLite finds a journal by the database's name plus a suffix, so both must be renamed to
    // match or the moved store would lose its unmerged writes. Either may be absent, hence the
    // ignored result.
    for (const char* suffix : {"-wal", "-journal"}) {
        std::filesystem::rename(file.string() + suffix, aside.string() + suffix, ec);
    }
    // The shared-memory index only describes the moved journal; it is rebuilt on demand.
    std::filesystem::remove(file.string() + "-shm", ec);
    return aside;
}

std::optional<std::filesystem::path> MoveJournalAside(const std::filesystem::path& file,
                                                      std::string_view what) {
    const std::filesystem::path aside = AsideName(JournalOf(file), what);
    std::error_code ec;
    std::filesystem::rename(JournalOf(file), aside, ec);
    if (ec) {
        return std::nullopt;
    }
    std::filesystem::remove(file.string() + "-shm", ec);
    return aside;
}

// Copies instead of moving, so the journal stays beside the store and SQLite can still replay its
// valid part.
std::optional<std::filesystem::path> CopyJournalAside(const std::filesystem::path& file,
                                                      std::string_view what) {
    const std::filesystem::path aside = AsideName(JournalOf(file), what);
    std::error_code ec;
    if (!std::filesystem::copy_file(JournalOf(file), aside, ec) || ec) {
        return std::nullopt;
    }
    return aside;
}

// True means `read` was run, not that the content is sound. The handle is closed right after the
// callback, so nothing may keep it or its statements.
bool ReadCheckpointed(const std::filesystem::path& file, const std::function<void(sqlite3*)>& read) {
    std::error_code ec;
    const std::uint64_t size = std::filesystem::file_size(file, ec);
    // SQLite's header takes 100 bytes; the lower bound also keeps the two header writes below
    // inside the buffer.
    if (ec || size < 100 || size > kMaxImageBytes) {
        return false;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    // Must come from SQLite's allocator, because SQLite itself releases the buffer once it is
    // handed over.
    auto* image = static_cast<unsigned char*>(sqlite3_malloc64(size));
    std::ifstream in(file, std::ios::binary);
    if (image == nullptr || !in.read(reinterpret_cast<char*>(image), static_cast<std::streamsize>(size))) {
        sqlite3_free(image);
        sqlite3_close(db);
        return false;
    }
    // An image in memory has no journal to apply: mark it a plain (rollback-journal) database.
    image[kWriteVersionByte] = 1;
    image[kReadVersionByte] = 1;
    // SQLite owns the image from here on, and frees it even when it refuses it.
    if (sqlite3_deserialize(db, "main", image, static_cast<sqlite3_int64>(size),
                            static_cast<sqlite3_int64>(size),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    read(db);
    sqlite3_close(db);
    return true;
}

// Each field is filled independently: a store can fail the check yet still list its tables, which
// leaves room to salvage values.
StoreShape ReadShape(sqlite3* db) {
    StoreShape shape;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // A sound database yields the single row "ok"; otherwise the first row already describes a
        // problem.
        shape.intact = result != nullptr && std::strcmp(result, "ok") == 0;
    }
    sqlite3_finalize(statement);
    statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &statement,
                           nullptr) != SQLITE_OK) {
        return shape;
    }
    int rc = SQLITE_ROW;
    bool hasStore = false;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        shape.hasPrefs = shape.hasPrefs || (name != nullptr && std::strcmp(name, "prefs") == 0);
        hasStore = hasStore || (name != nullptr && std::strcmp(name, "store") == 0);
    }
    // The loop also ends on an error, and only SQLITE_DONE proves the whole table list was read.
    shape.readable = rc == SQLITE_DONE;
    sqlite3_finalize(statement);
    if (shape.readable && hasStore &&
        sqlite3_prepare_v2(db, "SELECT id FROM store", -1, &statement, nullptr) == SQLITE_OK) {
        if (sqlite3_step(statement) == SQLITE_ROW) {
            shape.storeId = sqlite3_column_int64(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    return shape;
}

}  // namespace engine::store_files

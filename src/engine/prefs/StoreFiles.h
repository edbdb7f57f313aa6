#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

// File-level handling of the preferences store ("prefs.sqlite", its "-wal" journal and "-shm"
// index): what Preferences does to files when a store cannot be used as it is. Nothing throws.
namespace store_files {

// A free name beside `file`: "<file>.<what>-<UTC timestamp>", with "-2", "-3"... when taken.
std::filesystem::path AsideName(const std::filesystem::path& file, std::string_view what);

// Moves the store and its journal aside so that a fresh store never picks up their pages. The new
// name of the store file, or nullopt (with the reason in *error) when it stays where it is.
std::optional<std::filesystem::path> MoveStoreAside(const std::filesystem::path& file, std::string* error);

// Moves the journal alone aside ("<file>-wal.<what>-<timestamp>") and drops the index that describes
// it; the store then opens as it was at its last checkpoint. The journal's new name, or nullopt.
std::optional<std::filesystem::path> MoveJournalAside(const std::filesystem::path& file,
                                                      std::string_view what);

// Copies the journal aside without touching it (SQLite still applies what it can of it).
std::optional<std::filesystem::path> CopyJournalAside(const std::filesystem::path& file,
                                                      std::string_view what);

// Runs `read` on the store as its file alone holds it, without the journal: what SQLite wrote back
// at the last checkpoint. The connection reads a copy in memory, so nothing on disk is touched or
// locked. False when the file cannot be read that way (then `read` does not run).
bool ReadCheckpointed(const std::filesystem::path& file, const std::function<void(sqlite3*)>& read);

// What a store holds, told apart from what a journal of another database would leave.
struct StoreShape {
    bool readable = false;
    bool intact = false;                  // passes SQLite's quick check
    bool hasPrefs = false;                // the table of values exists
    std::optional<std::int64_t> storeId;  // the identity every store gets when it is created
};
StoreShape ReadShape(sqlite3* db);

}  // namespace store_files
}  // namespace engine

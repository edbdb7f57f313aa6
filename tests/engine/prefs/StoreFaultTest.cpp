// The store under the faults a phone's storage meets: files cut short or damaged, journals left
// by another database or damaged, a full disk at launch. Each start must succeed, say in one log
// line what happened, and lose nothing that could be kept.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/FaultyVfs.h"
#include "engine/prefs/Preferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_vfs::Fault;

constexpr int kLevel = 5;
constexpr int kCoins = 300;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
}

// Opens a database with SQLite alone and closes it without writing its journal back, as a
// process killed after its last commit leaves it.
void WithJournalLeftBehind(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Exec(db, "PRAGMA journal_mode=WAL");
    Exec(db, sql.c_str());
    sqlite3_close(db);
    ASSERT_TRUE(fs::exists(file.string() + "-wal"));
}

// How one kind of damage is made and what a start on it must give.
struct Damage {
    const char* name;
    void (*apply)(const fs::path& store);
    bool valuesKept;  // the level and coins read as stored
    bool onDisk;      // the store of this run is a file (not memory)
    Fault fault = Fault::None;
    friend void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }
};

void CutToNothing(const fs::path& store) {
    WriteAll(store, "");
}

void CutToOneByte(const fs::path& store) {
    WriteAll(store, "S");
}

// Byte 18 of the header is the file format's write version; above 2, SQLite reads the file but
// refuses every write to it.
void FlipWriteVersion(const fs::path& store) {
    std::string bytes = ReadAll(store);
    bytes[18] = static_cast<char>(bytes[18] ^ 0x80);
    WriteAll(store, bytes);
}

void JournalOfAnotherDatabase(const fs::path& store) {
    const fs::path other = store.parent_path() / "other.sqlite";
    WithJournalLeftBehind(other, "CREATE TABLE notes(text); INSERT INTO notes VALUES('not the game''s');");
    fs::rename(other.string() + "-wal", store.string() + "-wal");
}

void JournalOfAnotherStore(const fs::path& store) {
    const fs::path other = store.parent_path() / "other" / "prefs.sqlite";
    fs::create_directories(other.parent_path());
    { auto prefs = Preferences::Open(other.parent_path()); }
    WithJournalLeftBehind(other,
                          "UPDATE store SET id = id + 1; INSERT INTO prefs VALUES('CurrentLevel_2', 0, 1);");
    fs::rename(other.string() + "-wal", store.string() + "-wal");
}

// The last coin collection is in the journal only, and one of its bytes has turned.
void DamageTheLastCommit(const fs::path& store) {
    WithJournalLeftBehind(store, "UPDATE prefs SET value = 400 WHERE key = 'CoinsNum_2'");
    const fs::path wal = store.string() + "-wal";
    std::string bytes = ReadAll(wal);
    bytes[bytes.size() - 100] = static_cast<char>(bytes[bytes.size() - 100] ^ 0x01);
    WriteAll(wal, bytes);
}

void NoDamage(const fs::path&) {}

class StoreFaultTest : public ::testing::TestWithParam<Damage> {
  protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "storefault-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        log::SetQuiet(true);
        _sink = log::AddSink(
            [](LogLevel level, std::string_view text, void* user) {
                if (level >= LogLevel::Warning) {
                    static_cast<StoreFaultTest*>(user)->_lines.emplace_back(text);
                }
            },
            this);
        auto prefs = Preferences::Open(_dir);
        ASSERT_TRUE(prefs->SetInt("CurrentLevel_2", kLevel));
        ASSERT_TRUE(prefs->SetInt("CoinsNum_2", kCoins));
        ASSERT_TRUE(prefs->SetString("WEAPON_KATANA", R"({"currentPoints":3,"isClaimed":false})"));
    }
    void TearDown() override {
        testing_vfs::SetFault(Fault::None);
        log::RemoveSink(_sink);
        log::SetQuiet(false);
        fs::remove_all(_dir);
    }

    fs::path Store() const { return _dir / "prefs.sqlite"; }
    std::vector<std::string> Aside(const std::string& marker) const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(_dir)) {
            if (entry.path().filename().string().find(marker) != std::string::npos) {
                found.push_back(entry.path().filename().string());
            }
        }
        return found;
    }

    fs::path _dir;
    std::vector<std::string> _lines;
    int _sink = 0;
};

TEST_P(StoreFaultTest, StartsSaysWhyInOneLineAndKeepsWhatCanBeKept) {
    const Damage& damage = GetParam();
    damage.apply(Store());
    const std::string storeBytes = ReadAll(Store());
    _lines.clear();
    testing_vfs::SetFault(damage.fault);

    auto prefs = Preferences::Open(_dir, testing_vfs::FaultyVfsName());
    ASSERT_NE(prefs, nullptr) << "the start must succeed";
    ASSERT_EQ(_lines.size(), 1u) << "exactly one line says what happened";
    EXPECT_NE(_lines[0].find("[Preferences]"), std::string::npos) << _lines[0];
    EXPECT_NE(_lines[0].find(Store().string()), std::string::npos) << _lines[0];
    EXPECT_EQ(prefs->GetInt("CurrentLevel_2", 1), damage.valuesKept ? kLevel : 1) << _lines[0];
    EXPECT_EQ(prefs->GetInt("CoinsNum_2", 0), damage.valuesKept ? kCoins : 0) << _lines[0];
    if (damage.valuesKept) {
        EXPECT_EQ(prefs->GetString("WEAPON_KATANA"), R"({"currentPoints":3,"isClaimed":false})");
    }
    EXPECT_EQ(prefs->FilePath().empty(), !damage.onDisk);
    if (damage.onDisk) {
        EXPECT_TRUE(prefs->SetInt("CurrentLevel_2", kLevel + 1)) << "the store of this run takes writes";
    } else {
        EXPECT_EQ(ReadAll(Store()), storeBytes) << "a fault of the run leaves the file as it was";
        EXPECT_TRUE(Aside("corrupt").empty());
    }

    // The next start, on a healthy disk, is quiet and finds the progress.
    prefs.reset();
    testing_vfs::SetFault(Fault::None);
    _lines.clear();
    auto next = Preferences::Open(_dir);
    EXPECT_TRUE(_lines.empty()) << _lines.front();
    EXPECT_EQ(next->GetInt("CurrentLevel_2", 1), damage.onDisk ? kLevel + 1 : kLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StoreFaultTest,
    ::testing::Values(Damage{"EmptyFile", CutToNothing, false, true},
                      Damage{"OneByteFile", CutToOneByte, false, true},
                      Damage{"WriteVersionFlipped", FlipWriteVersion, true, true},
                      Damage{"JournalOfAnotherDatabase", JournalOfAnotherDatabase, true, true},
                      Damage{"JournalOfAnotherStore", JournalOfAnotherStore, true, true},
                      Damage{"FullDiskAtLaunch", NoDamage, true, false, Fault::IndexCannotGrow},
                      Damage{"FullDiskOnWrite", NoDamage, true, false, Fault::WritesFail}),
    [](const auto& info) { return std::string(info.param.name); });

// SQLite drops a damaged journal frame and everything after it without a word: right for a torn
// write, but a committed coin collection is gone, and the player must find out why.
TEST_F(StoreFaultTest, ADamagedJournalKeepsTheWritesBeforeTheDamageAndSaysWhatIsLost) {
    DamageTheLastCommit(Store());
    _lines.clear();
    auto prefs = Preferences::Open(_dir);
    ASSERT_NE(prefs, nullptr);
    ASSERT_EQ(_lines.size(), 1u);
    EXPECT_NE(_lines[0].find("journal of " + std::string("'") + Store().string() +
                             "' is damaged: 1 committed write"),
              std::string::npos)
        << _lines[0];
    EXPECT_EQ(prefs->GetInt("CoinsNum_2"), kCoins) << "the write before the damage";
    EXPECT_EQ(prefs->GetInt("CurrentLevel_2"), kLevel);
    EXPECT_EQ(Aside("-wal.damaged-").size(), 1u) << "a copy of the journal stays for a support request";
}

TEST_F(StoreFaultTest, AValueOfAnotherKindReadsAsAbsentWithOneWarningPerKey) {
    {
        auto prefs = Preferences::Open(_dir);
        ASSERT_TRUE(prefs->SetString("CurrentLevel_2", "five"));
    }
    _lines.clear();
    auto prefs = Preferences::Open(_dir);
    EXPECT_EQ(prefs->GetInt("CurrentLevel_2", 1), 1);
    EXPECT_EQ(prefs->GetInt("CurrentLevel_2", 1), 1);
    ASSERT_EQ(_lines.size(), 1u);
    EXPECT_EQ(_lines[0], "[Preferences] 'CurrentLevel_2' holds a string, not an int; reading it as absent");
}

// /proc takes no new files, even from root: nothing existed, so nothing may be said to be moved.
TEST_F(StoreFaultTest, AFolderThatTakesNoFilesRunsInMemoryWithoutMovingAnything) {
    _lines.clear();
    auto prefs = Preferences::Open("/proc");
    ASSERT_NE(prefs, nullptr);
    EXPECT_TRUE(prefs->FilePath().empty());
    ASSERT_EQ(_lines.size(), 1u);
    EXPECT_EQ(_lines[0].find("moved"), std::string::npos) << _lines[0];
    EXPECT_NE(_lines[0].find("cannot create the store '/proc/prefs.sqlite'"), std::string::npos) << _lines[0];
    EXPECT_TRUE(prefs->SetInt("CoinsNum_2", 1));
}

}  // namespace
}  // namespace engine

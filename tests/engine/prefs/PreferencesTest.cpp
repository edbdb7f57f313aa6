/*
 * Exercises the preference store through its public interface: typed values, deletion, odd keys, a
 * killed writer, damaged files and a folder that cannot be made. Most tests write through one
 * Preferences object, let it go out of scope and open another on the same folder, so that the
 * second reads what reached the disk. The fixture supplies that folder and records log lines,
 * which the tests use to check that trouble is reported and that normal use raises no error.
 */
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Every test gets its own data folder, removed afterwards, and sees the log lines it caused.
class PreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "prefs-XXXXXX").string();
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs without
        // its folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        log::SetQuiet(true);
        _sink = log::AddSink(
            [](LogLevel level, std::string_view text, void* user) {
                // The sink is a plain function without captures, so the fixture arrives through
                // the user pointer. The text is copied because a view does not own its characters.
                static_cast<PreferencesTest*>(user)->_lines.push_back({level, std::string(text)});
            },
            this);
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it must go before the fixture is destroyed.
        // Stores local to a test body are already closed here, before their folder is deleted.
        log::RemoveSink(_sink);
        log::SetQuiet(false);
        fs::remove_all(_dir);
    }

    fs::path StoreFile() const { return _dir / "prefs.sqlite"; }

    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(_dir)) {
            std::string name = entry.path().filename().string();
            // A store moved aside may bring its journal along under the same name plus "-wal".
            // Skipping that makes each damaged store count once.
            if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    // Lines below or above the Error level are left out, so an empty result does not mean that
    // nothing was logged.
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> errors;
        for (const auto& [level, text] : _lines) {
            if (level == LogLevel::Error) {
                errors.push_back(text);
            }
        }
        return errors;
    }

    fs::path _dir;
    std::vector<std::pair<LogLevel, std::string>> _lines;
    int _sink = 0;
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using Value = std::variant<int, float, std::string>;

// A failed ASSERT leaves only this helper, not the calling test, which goes on to its own checks.
void Store(Preferences& prefs, const std::string& key, const Value& value) {
    if (const int* i = std::get_if<int>(&value)) {
        ASSERT_TRUE(prefs.SetInt(key, *i));
    } else if (const float* f = std::get_if<float>(&value)) {
        ASSERT_TRUE(prefs.SetFloat(key, *f));
    } else {
        ASSERT_TRUE(prefs.SetString(key, std::get<std::string>(value)));
    }
}

// Reads key back as the kind of expected, with defaults that no stored value equals.
Value Load(const Preferences& prefs, const std::string& key, const Value& expected) {
    if (std::holds_alternative<int>(expected)) {
        // The defaults matter: the sample "CoinsNum_2" is 0, and a default of 0 would hide its
        // loss.
        return prefs.GetInt(key, 424242);
    }
    if (std::holds_alternative<float>(expected)) {
        return prefs.GetFloat(key, 4242.5f);
    }
    return prefs.GetString(key, "<default>");
}

// Covers the ends of the int range, floats with no exact decimal form, and text that is empty,
// multi-byte, long or holds a NUL. That last one passes its length of 3, since a plain literal
// would end after "a".
const std::vector<std::pair<std::string, Value>>& Samples() {
    static const std::vector<std::pair<std::string, Value>> samples = {
        {"CoinsNum_2", 0},
        {"CurrentLevel_2", 17},
        {"negative", -5},
        {"max", INT_MAX},
        {"min", INT_MIN},
        {"zeroFloat", 0.0f},
        {"tenth", 0.1f},
        {"negativeFloat", -1234.5678f},
        {"tiny", 1e-30f},
        {"empty", std::string()},
        {"Language", std::string("English")},
        {"keys", std::string(R"({"keys":3})")},
        {"unicode", std::string("日本語 ñ ✓")},
        {"embeddedNul", std::string("a\0b", 3)},
        {"long", std::string(100000, 'x')},
    };
    return samples;
}

TEST_F(PreferencesTest, ValuesKeepTheirKindAndSurviveReopening) {
    {
        auto prefs = Preferences::Open(_dir);
        ASSERT_NE(prefs, nullptr);
        EXPECT_EQ(prefs->FilePath(), StoreFile());
        for (const auto& [key, value] : Samples()) {
            Store(*prefs, key, value);
            // Variants are equal only if both kind and value match, and floats are compared
            // exactly, so 0.1f must come back bit for bit.
            EXPECT_EQ(Load(*prefs, key, value), value) << key;
        }
        EXPECT_TRUE(prefs->Flush());
    }
    // The first store was closed at the end of the block above, so these values can only come from
    // the file.
    auto reopened = Preferences::Open(_dir);
    ASSERT_NE(reopened, nullptr);
    for (const auto& [key, value] : Samples()) {
        EXPECT_EQ(Load(*reopened, key, value), value) << key;
    }
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(PreferencesTest, AbsentKeysAndKeysOfAnotherKindGiveTheDefault) {
    auto prefs = Preferences::OpenInMemory();
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->GetInt("CurrentLevel_2", 1), 1);
    EXPECT_EQ(prefs->GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(prefs->GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(prefs->GetInt("missing"), 0);
    EXPECT_EQ(prefs->GetString("missing"), "");

    ASSERT_TRUE(prefs->SetInt("SettingsSound", 1));
    // Kinds are not converted: the stored int 1 reads as the default 7.0f, not as 1.0f.
    EXPECT_EQ(prefs->GetFloat("SettingsSound", 7.0f), 7.0f);
    EXPECT_EQ(prefs->GetString("SettingsSound", "d"), "d");

    // A write of another kind replaces both the value and its kind.
    ASSERT_TRUE(prefs->SetString("SettingsSound", "on"));
    EXPECT_EQ(prefs->GetInt("SettingsSound", 9), 9);
    EXPECT_EQ(prefs->GetString("SettingsSound"), "on");
    ASSERT_TRUE(prefs->SetFloat("SettingsSound", 0.5f));
    EXPECT_EQ(prefs->GetString("SettingsSound", "d"), "d");
    EXPECT_EQ(prefs->GetFloat("SettingsSound"), 0.5f);
}

TEST_F(PreferencesTest, HasKeyAndDeletionAcrossReopening) {
    {
        auto prefs = Preferences::Open(_dir);
        ASSERT_NE(prefs, nullptr);
        EXPECT_FALSE(prefs->HasKey("RatedApp"));
        ASSERT_TRUE(prefs->SetInt("RatedApp", 1));
        ASSERT_TRUE(prefs->SetString("RatedApp2", "x"));
        ASSERT_TRUE(prefs->SetFloat("Volume", 0.25f));
        EXPECT_TRUE(prefs->HasKey("RatedApp"));
        EXPECT_FALSE(prefs->HasKey("ratedapp")) << "keys are case sensitive";

        ASSERT_TRUE(prefs->DeleteKey("RatedApp"));
        EXPECT_FALSE(prefs->HasKey("RatedApp"));
        // The name begins with the deleted "RatedApp", so this would catch a deletion that matched
        // by prefix.
        EXPECT_TRUE(prefs->HasKey("RatedApp2"));
        EXPECT_TRUE(prefs->DeleteKey("never-there")) << "deleting an absent key is not a failure";
    }
    auto prefs = Preferences::Open(_dir);
    EXPECT_FALSE(prefs->HasKey("RatedApp"));
    EXPECT_EQ(prefs->GetString("RatedApp2"), "x");
    ASSERT_TRUE(prefs->DeleteAll());
    EXPECT_FALSE(prefs->HasKey("RatedApp2"));
    EXPECT_FALSE(prefs->HasKey("Volume"));
    ASSERT_TRUE(prefs->SetInt("after", 3)) << "the store stays usable after DeleteAll";
    EXPECT_EQ(prefs->GetInt("after"), 3);
}

// Writes keys full of quotes, wildcards and SQL fragments, then reads the table with plain SQLite,
// so that a fault shared by the store's own reading and writing could not hide.
TEST_F(PreferencesTest, KeysAndValuesThatLookLikeSqlAreStoredVerbatim) {
    const std::vector<std::string> keys = {
        "it's", R"(say "hi")", "x'); DROP TABLE prefs; --", "%", "_", "?1", "a;b", "",
    };
    {
        auto prefs = Preferences::Open(_dir);
        ASSERT_TRUE(prefs->SetInt("guard", 99));
        for (size_t i = 0; i < keys.size(); ++i) {
            // The value carries the key and a quote-breaking tail, so "it's" is stored with "it's'
            // OR '1'='1". Each row can then be checked against its own key.
            ASSERT_TRUE(prefs->SetString(keys[i], keys[i] + "' OR '1'='1")) << keys[i];
        }
        // Deleting "%" must not act like a pattern and take every key with it.
        ASSERT_TRUE(prefs->DeleteKey("%"));
        // As a LIKE pattern, "%" would match this key and "guard" as well.
        EXPECT_TRUE(prefs->HasKey("_"));
        EXPECT_EQ(prefs->GetInt("guard"), 99);
    }

    // Look at the table itself: each key is one row holding exactly the text given.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(StoreFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::vector<std::string> stored;
    sqlite3_stmt* statement = nullptr;
    // Sorting by rowid gives the order of insertion, which lets the result be compared with the
    // key list directly. Had the DROP TABLE key been executed, this prepare would fail.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE key <> 'guard' ORDER BY rowid", -1,
                                 &statement, nullptr),
              SQLITE_OK);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // SQLite's text pointer is valid only until the next step or finalize, so the text is
        // copied into a string.
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        std::string value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        EXPECT_EQ(value, key + "' OR '1'='1");
        stored.push_back(key);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    std::vector<std::string> expected = keys;
    // Of the eight keys only "%" was deleted, so seven rows must remain, the empty key among them.
    std::erase(expected, "%");
    EXPECT_EQ(stored, expected);
}

// The promise the game relies on: once Set returns, killing the process loses nothing. The child
// writes, tells the parent, then waits to be killed; the parent reads the store afterwards.
TEST_F(PreferencesTest, AWrittenValueSurvivesTheProcessBeingKilled) {
    // The pipe tells the parent when the writes are done, so the kill cannot come too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child must never leave this branch, or it would run the rest of the test program a
    // second time. That is why it uses no ASSERT, which would return from the function.
    if (child == 0) {
        close(ready[0]);
        auto prefs = Preferences::Open(_dir);
        // The chain stops at the first failure and reports '0'. The coins are written twice, 777
        // and then 778, so the parent can tell that the later write won.
        bool ok = prefs && prefs->SetInt("CoinsNum_2", 777) && prefs->SetString("CurrentSkin", "NINJA:2") &&
                  prefs->SetFloat("Volume", 0.75f) && prefs->SetInt("CoinsNum_2", 778) && prefs->Flush();
        char byte = ok ? '1' : '0';
        if (write(ready[1], &byte, 1) != 1) {
            // _exit skips destructors and exit handlers, which belong to the parent's run of the
            // tests.
            _exit(2);
        }
        for (;;) {
            pause();
        }
    }
    // With the parent's write end closed, a child that dies early makes the read below return 0
    // instead of blocking forever.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    // SIGKILL cannot be caught, so the child's Preferences object is never destroyed and gets no
    // chance to save anything on the way out.
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    // Waiting makes sure the child is gone, and its file locks with it, before the store is opened
    // again.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // Checked only after the child is reaped, so a reported '0' does not leave a paused process
    // behind.
    ASSERT_EQ(byte, '1') << "the child could not write";

    auto prefs = Preferences::Open(_dir);
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->GetInt("CoinsNum_2"), 778);
    EXPECT_EQ(prefs->GetString("CurrentSkin"), "NINJA:2");
    EXPECT_EQ(prefs->GetFloat("Volume"), 0.75f);
    EXPECT_TRUE(AsideFiles().empty()) << "a killed writer must not look like a corrupt store";
}

struct DamagedStore {
    const char* name;
    void (*damage)(const fs::path& file);
    // Googletest finds this by its name and prints the case name instead of the raw bytes of the
    // struct.
    friend void PrintTo(const DamagedStore& store, std::ostream* out) { *out << store.name; }
};

void WriteGarbage(const fs::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // Writes 512 times 15 characters, 7680 bytes, so the file is not rejected merely for being
    // short: its start is not a SQLite header.
    for (int i = 0; i < 512; ++i) {
        out << "not a database ";
    }
}

// A real store, big enough to span many pages, cut in half as an interrupted copy would leave it.
void TruncateRealStore(const fs::path& file) {
    {
        auto prefs = Preferences::Open(file.parent_path());
        for (int i = 0; i < 300; ++i) {
            // 300 values of 200 characters come to at least 60,000 bytes, so halving the file
            // removes whole pages. The block closes the store before the file is measured and cut.
            prefs->SetString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
        }
    }
    fs::resize_file(file, fs::file_size(file) / 2);
}

// PreferencesTest already derives from googletest's Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class DamagedStoreTest : public PreferencesTest, public ::testing::WithParamInterface<DamagedStore> {};

TEST_P(DamagedStoreTest, IsMovedAsideAndAFreshStoreTakesItsPlace) {
    GetParam().damage(StoreFile());
    // Read before Open, which moves the damaged file away and puts a new one under the same name.
    const std::string damagedBytes = ReadAll(StoreFile());
    // Making the damage may itself open a store, so lines logged until now are dropped and only
    // those of the next Open count.
    _lines.clear();

    auto prefs = Preferences::Open(_dir);
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->FilePath(), StoreFile()) << "the fresh store is on disk, not in memory";
    // The truncated store did hold "key0", so its absence shows that a new store was started and
    // nothing was salvaged.
    EXPECT_FALSE(prefs->HasKey("key0"));
    ASSERT_TRUE(prefs->SetInt("CurrentLevel_2", 4));

    std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadAll(aside[0]), damagedBytes) << "the damaged file is kept, byte for byte";
    std::vector<std::string> errors = ErrorLines();
    // One line has to name both the original path and the place the file was moved to, so that it
    // can be found again.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(StoreFile().string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(aside[0].string()), std::string::npos) << errors[0];

    // Closes the fresh store, so that the next Open reads it from disk as a new start would.
    prefs.reset();
    _lines.clear();
    auto reopened = Preferences::Open(_dir);
    EXPECT_EQ(reopened->GetInt("CurrentLevel_2"), 4);
    // A second file here would mean that the fresh store had itself been taken for damaged.
    EXPECT_EQ(AsideFiles().size(), 1u) << "the fresh store is healthy on the next start";
    EXPECT_TRUE(ErrorLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedStoreTest,
                         ::testing::Values(DamagedStore{"Garbage", WriteGarbage},
                                           DamagedStore{"TruncatedRealStore", TruncateRealStore}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, ADataFolderThatCannotBeCreatedFallsBackToMemory) {
    // A file where the folder should be: no permissions involved, so this holds even as root.
    WriteGarbage(_dir / "blocked");
    auto prefs = Preferences::Open(_dir / "blocked" / "inner");
    ASSERT_NE(prefs, nullptr);
    // An empty path is how a store that lives only in memory can be told apart; it still takes
    // writes for this run.
    EXPECT_TRUE(prefs->FilePath().empty());
    ASSERT_TRUE(prefs->SetInt("CoinsNum_2", 5));
    EXPECT_EQ(prefs->GetInt("CoinsNum_2"), 5);
    EXPECT_EQ(ErrorLines().size(), 1u);
}

}  // namespace
}  // namespace engine

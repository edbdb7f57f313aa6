/*
 * Checks how the data folder is chosen from an explicit path, XDG_DATA_HOME and HOME, and how it
 * is then created on disk. The choice runs as a table of made-up paths, the creation inside a
 * fresh temporary directory. Both change the process environment through a scoped guard that puts
 * it back, so one case does not leak into the next.
 */
#include "engine/prefs/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets or unsets an environment variable for one test and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = getenv(name)) {
            // Copied at once, because the setenv or unsetenv below may invalidate the pointer that
            // getenv returned.
            _old = old;
        }
        // A null value removes the variable, while "" leaves it set but empty; the table below
        // needs both.
        value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* _name;
    // No value means the variable was unset before, so the destructor unsets it again; one that
    // was set to "" comes back as "".
    std::optional<std::string> _old;
};

struct LocateCase {
    const char* name;
    const char* xdgDataHome;
    const char* home;
    const char* explicitFolder;
    const char* expected;
};

class DataFolderLocate : public ::testing::TestWithParam<LocateCase> {};

TEST_P(DataFolderLocate, PicksTheFolderByPrecedence) {
    const LocateCase& c = GetParam();
    ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DataFolder::Locate(c.explicitFolder), fs::path(c.expected));
}

// An explicit folder is used as it stands. Otherwise "duskveil" is appended to an absolute
// XDG_DATA_HOME, or ".local/share/duskveil" to HOME.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderLocate,
    ::testing::Values(LocateCase{"ExplicitWins", "/xdg", "/home/p", "/tmp/profile", "/tmp/profile"},
                      LocateCase{"XdgBeforeHome", "/xdg", "/home/p", "", "/xdg/duskveil"},
                      LocateCase{"HomeWithoutXdg", nullptr, "/home/p", "", "/home/p/.local/share/duskveil"},
                      LocateCase{"EmptyXdgIsUnset", "", "/home/p", "", "/home/p/.local/share/duskveil"},
                      LocateCase{"RelativeXdgIsIgnored", "rel/data", "/home/p", "",
                                 "/home/p/.local/share/duskveil"},
                      LocateCase{"NothingKnown", nullptr, nullptr, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolderResolve, CreatesTheFolderOrReportsWhyNot) {
    std::string pattern = (fs::path(::testing::TempDir()) / "datafolder-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real name only after this
    // call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    log::SetQuiet(true);

    {
        ScopedEnv xdg("XDG_DATA_HOME", (root / "xdg").c_str());
        std::optional<fs::path> folder = DataFolder::Resolve();
        ASSERT_TRUE(folder.has_value());
        // Neither "xdg" nor "duskveil" exists under the new root, so Resolve has to create both
        // levels.
        EXPECT_EQ(*folder, root / "xdg" / "duskveil");
        EXPECT_TRUE(fs::is_directory(*folder));
    }
    // The temporary stream closes at the end of this statement, so the file is on disk before
    // Resolve meets it.
    std::ofstream(root / "file") << "in the way";
    EXPECT_FALSE(DataFolder::Resolve(root / "file").has_value());
    EXPECT_FALSE(DataFolder::Resolve(root / "file" / "below").has_value());
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", nullptr);
        EXPECT_FALSE(DataFolder::Resolve().has_value());
    }

    log::SetQuiet(false);
    fs::remove_all(root);
}

}  // namespace
}  // namespace engine

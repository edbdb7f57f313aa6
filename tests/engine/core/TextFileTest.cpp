/*
 * Checks that ReadTextFile returns a regular file's bytes unchanged up to a size limit and refuses
 * other things with a reason. The fixture gives each test its own temporary folder and removes it
 * afterwards.
 */
#include "engine/core/TextFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "textfile-XXXXXX").string();
        // mkdtemp replaces the X's in place, so the string must be writable and holds the real
        // folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
    }
    void TearDown() override { fs::remove_all(_dir); }

    fs::path Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the content is on file
        // before the path is returned.
        std::ofstream(_dir / name, std::ios::binary) << text;
        return _dir / name;
    }

    fs::path _dir;
};

TEST_F(TextFileTest, ReadsAWholeFileUpToTheLimit) {
    // The explicit length of 16 keeps the text after the NUL, which a plain C string would cut
    // off.
    const std::string text = std::string("line\n\0with a NUL", 16) + std::string(5000, 'x');
    const TextFileResult read = ReadTextFile(Write("content.json", text), text.size());
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.text, text);
    EXPECT_TRUE(ReadTextFile(Write("empty.json", "")).Ok());
}

// Each would either never end or wait for ever if it were simply read.
struct Refused {
    const char* name;
    fs::path path;
    const char* reason;
    friend void PrintTo(const Refused& r, std::ostream* out) { *out << r.name; }
};

TEST_F(TextFileTest, RefusesWhatIsNotASmallRegularFileWithoutBlocking) {
    // Opening a pipe for reading normally waits for a writer, and none exists here; a blocking
    // open would hang the test.
    const fs::path fifo = _dir / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const Refused cases[] = {
        {"Missing", _dir / "missing.json", "No such file"},
        {"Folder", _dir, "folder"},
        {"Fifo", fifo, "not a regular file"},
        {"DevZero", "/dev/zero", "not a regular file"},
        {"DevUrandom", "/dev/urandom", "not a regular file"},
        {"TooLarge", Write("big.json", std::string(4097, 'x')), "larger than 4096 bytes"},
    };
    for (const Refused& c : cases) {
        const TextFileResult read = ReadTextFile(c.path, 4096);
        EXPECT_FALSE(read.Ok()) << c.name;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.name << ": " << read.error;
        EXPECT_TRUE(read.text.empty()) << c.name;
    }
}

}  // namespace
}  // namespace engine

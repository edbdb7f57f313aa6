/*
 * Checks that the level generator writes folders the game's own validation accepts, that a seed
 * gives identical files each time, and that impossible room options are refused. The fixture
 * generates each list into its own subfolder of a temporary root, and the files are then compared
 * as raw text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/flow/GeneratedLevelList.h"
#include "game/flow/LevelValidation.h"

namespace duskveil {
namespace {

// Opened in binary mode so that the comparison sees the bytes as written, without any translation
// of line ends. A file that cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line + "\n";
    }
    return out;
}

class GeneratedLevelListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the path, so tests running side by side do not clear each
        // other's files.
        _root = std::filesystem::temp_directory_path() /
                ("duskveil_generated_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left, since TearDown would not have been
        // reached.
        std::filesystem::remove_all(_root);
    }
    void TearDown() override { std::filesystem::remove_all(_root); }

    // Only the seed, the count and the subfolder vary; all other level options keep their
    // defaults, so differences between two results come from these.
    GeneratedLevelList::Result Write(const std::string& folder, std::uint64_t seed, int count = 3) {
        GeneratedLevelList::Options options;
        options.level.seed = seed;
        options.count = count;
        options.out = _root / folder;
        options.contentDir = DUSKVEIL_CONTENT_DIR;
        return GeneratedLevelList::Write(options);
    }

    std::filesystem::path _root;
};

// The folder is a list the game plays: the whole check (the list, its world's palette, picture
// and name, every map built with its navigation and the guards' view of the spawn) accepts it, and
// a seed writes the very same files again.
TEST_F(GeneratedLevelListTest, ASeedWritesTheSameCheckedLevelsTwice) {
    const auto first = Write("a", 7);
    ASSERT_TRUE(first.Ok()) << first.error;
    ASSERT_EQ(first.files.size(), 3u);
    const auto report = LevelValidation::Validate(_root / "a" / "biomes.json", DUSKVEIL_CONTENT_DIR);
    EXPECT_TRUE(report.listErrors.empty()) << Joined(report.listErrors);
    ASSERT_EQ(report.levels.size(), 3u);
    for (const auto& level : report.levels) {
        EXPECT_TRUE(level.Ok()) << level.file << "\n" << Joined(level.errors);
    }

    const auto again = Write("b", 7);
    // An assertion, because the loop below uses the first call's file names to read both folders.
    ASSERT_EQ(again.files, first.files);
    // The list file is added by hand: files names only the three maps.
    for (const std::string& file : {first.files[0], first.files[1], first.files[2], std::string("biomes.json")}) {
        EXPECT_EQ(ReadText(_root / "a" / file), ReadText(_root / "b" / file)) << file;
    }

    const auto other = Write("c", 8, 1);
    ASSERT_TRUE(other.Ok()) << other.error;
    ASSERT_EQ(other.files.size(), 1u);
    // Seed 8 must lead to a different map; without this check, a generator that ignored its seed
    // would pass.
    EXPECT_NE(ReadText(_root / "c" / other.files[0]), ReadText(_root / "a" / first.files[0]));
}

TEST(LevelGenerator, RefusesOptionsItCannotMakeALevelOf) {
    struct Case {
        const char* name;
        LevelGeneratorOptions options;
        bool fine;
    };
    // Each refused row departs from the usual room in a single value, so a refusal can be traced
    // to it: width, height, width again at 65, then the guard count.
    const Case cases[] = {
        {"the usual room", {18, 22, 4, 1}, true},
        {"the smallest room", {LevelGenerator::kMinWidth, LevelGenerator::kMinHeight, 1, 1}, true},
        {"too narrow", {LevelGenerator::kMinWidth - 1, 22, 4, 1}, false},
        {"too short", {18, LevelGenerator::kMinHeight - 1, 4, 1}, false},
        {"too large", {65, 22, 4, 1}, false},
        {"no guard", {18, 22, 0, 1}, false},
    };
    for (const Case& c : cases) {
        const std::string problem = LevelGenerator::Problem(c.options);
        EXPECT_EQ(problem.empty(), c.fine) << c.name << ": " << problem;
    }
}

}  // namespace
}  // namespace duskveil

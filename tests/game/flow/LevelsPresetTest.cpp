/*
 * Checks how a level list is looked up, parsed and loaded. Lookups run on presets built in memory,
 * where a scene's name gives away its biome and position. Parse is fed broken JSON text and must
 * name the faulty field, while LoadFile reads from disk and also requires the listed map files to
 * exist. A failed parse or load has to leave the preset without biomes, so old or half-read levels
 * cannot be used by mistake.
 */
#include "game/flow/LevelsPreset.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/PlayerDataFixture.h"
#include "game/flow/LevelValidation.h"

namespace duskveil {
namespace {

// Builds one biome per entry, with that many levels. Sizes {10, 10, 15} give scenes B0L0 to B2L14,
// and B2L3 has the map b2/l3.tmj. The maps are names only, with no files behind them, which is
// enough for lookups. A size of 0 makes a biome without levels.
LevelsPreset PresetOfSizes(const std::vector<int>& sizes) {
    LevelsPreset preset;
    for (std::size_t b = 0; b < sizes.size(); ++b) {
        Biom biom;
        biom.biomName = "B" + std::to_string(b);
        for (int l = 0; l < sizes[b]; ++l) {
            biom.levelSceneNames.push_back("B" + std::to_string(b) + "L" + std::to_string(l));
            biom.levelsScenes.push_back("b" + std::to_string(b) + "/l" + std::to_string(l) + ".tmj");
        }
        preset.bioms.push_back(biom);
    }
    return preset;
}

// Indices count from zero over the biomes in order. Index 23 passes the first two biomes (10 + 10)
// and leaves 3, so it is biome 2, level 3, scene B2L3. With 35 levels, 70 comes back to 0 and -1
// becomes 34.
TEST(LevelsPresetLookup, WalksBiomesAndWrapsAround) {
    const LevelsPreset preset = PresetOfSizes({10, 10, 15});
    ASSERT_EQ(preset.LevelsNumber(), 35);
    struct Case {
        int index;
        int biom;
        int inBiom;
        int biomSize;
    };
    const Case cases[] = {
        {0, 0, 0, 10},    // level 1: the first scene
        {9, 0, 9, 10},    // last of the first biome
        {10, 1, 0, 10},   // first of the second
        {23, 2, 3, 15},   // level 24
        {34, 2, 14, 15},  // level 35: the last scene
        {35, 0, 0, 10},   // level 36 wraps to the first scene
        {70, 0, 0, 10},   // and keeps wrapping
        {-1, 2, 14, 15},  // a negative index wraps backwards rather than failing
    };
    for (const Case& c : cases) {
        const auto info = preset.GetLevelInfo(c.index);
        ASSERT_TRUE(info.has_value()) << c.index;
        EXPECT_EQ(info->biomIndex, c.biom) << c.index;
        EXPECT_EQ(info->levelIndexInBiom, c.inBiom) << c.index;
        EXPECT_EQ(info->levelName, "B" + std::to_string(c.biom) + "L" + std::to_string(c.inBiom)) << c.index;
        // The biome size must follow the same wrapping as the lookup: -1 lands in the last biome
        // and gives 15.
        EXPECT_EQ(preset.GetLevelsNumberInCurrentBiom(c.index), c.biomSize) << c.index;
    }
    // Maps are found by scene name, not by index, and an unknown name gives no value instead of an
    // empty path.
    EXPECT_EQ(preset.MapOf("B2L3"), "b2/l3.tmj");
    EXPECT_EQ(preset.MapOf("nope"), std::nullopt);
}

TEST(LevelsPresetLookup, AListWithoutLevelsIsRefusedAndLogged) {
    std::vector<std::string> lines;
    // The lambda captures nothing and reaches the vector through the user pointer. The text is a
    // view, so it is copied into a string to outlive the call.
    const int sink = engine::log::AddSink(
        [](engine::LogLevel level, std::string_view text, void* user) {
            if (level == engine::LogLevel::Error) {
                static_cast<std::vector<std::string>*>(user)->emplace_back(text);
            }
        },
        &lines);
    // Quiet mode must not cut off the added sink, as the count of lines below depends on it.
    engine::log::SetQuiet(true);
    // No biomes at all and biomes that are all empty are different inputs, but both add up to zero
    // levels, so there is nothing to wrap around.
    for (const LevelsPreset& preset : {PresetOfSizes({}), PresetOfSizes({0, 0})}) {
        EXPECT_EQ(preset.LevelsNumber(), 0);
        EXPECT_EQ(preset.GetLevelInfo(0), std::nullopt);
        EXPECT_EQ(preset.GetLevelsNumberInCurrentBiom(5), 0);
    }
    engine::log::SetQuiet(false);
    // The sink points at a local vector, so it is removed before the ASSERT below, which could
    // otherwise leave the function with the sink still registered.
    engine::log::RemoveSink(sink);
    // Two presets with two failing lookups apiece make four errors; asking for the number of
    // levels is no error.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("no levels"), std::string::npos) << lines[0];
}

TEST(LevelsPresetParse, BrokenListsNameTheFieldAndLeaveThePresetEmpty) {
    // A valid biome, used twice in one case below so that the repeated scene name is the only
    // fault. The second entry gets the blame, hence bioms[1].
    const std::string biom =
        R"({"biomName":"A","spriteName":"s","bigSpriteName":"b","levelsScenes":["a.tmj"],"levelSceneNames":["A1"]})";
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"{\"bioms\": [", "list.json: (json):"},
        {R"({"bioms":[]})", "list.json: bioms: the game needs at least one biome"},
        {R"({"levels":[]})", "list.json: bioms:"},
        {R"({"bioms":[{"biomName":"A","spriteName":"s","bigSpriteName":"b","levelsScenes":["a.tmj","b.tmj"],"levelSceneNames":["A1"]}]})",
         "bioms[0].levelsScenes: has 2 maps for 1 level names"},
        {R"({"bioms":[{"spriteName":"s","bigSpriteName":"b","levelsScenes":["a.tmj"],"levelSceneNames":["A1"]}]})",
         "bioms[0].biomName: must be a string"},
        {R"({"bioms":[{"biomName":"A","spriteName":"s","bigSpriteName":"b","levelsScenes":[],"levelSceneNames":[]}]})",
         "bioms[0].levelSceneNames: a biome needs at least one level"},
        {R"({"bioms":[{"biomName":"A","spriteName":"s","bigSpriteName":"b","levelsScenes":["a.tmj"],"levelSceneNames":[7]}]})",
         "bioms[0].levelSceneNames[0]: must be a non-empty string"},
        {"{\"bioms\":[" + biom + "," + biom + "]}", "bioms[1].levelSceneNames[0]: \"A1\" is listed twice"},
        {R"({"bioms":[{"biomName":"A","spriteName":"s","bigSpriteName":"b","levelsScenes":["a.tmj"],"levelSceneNames":["A1"],"music":"x"}]})",
         "bioms[0].music: unknown field"},
    };
    for (const Case& c : cases) {
        // Starting with three levels is what gives the emptiness check below its meaning: Parse
        // has to clear what was there before.
        LevelsPreset preset = PresetOfSizes({3});
        // The second argument is the name that opens the error messages, so no file is read here.
        const LevelsPresetLoadResult result = preset.Parse(c.text, "list.json");
        ASSERT_FALSE(result.Ok()) << c.text;
        bool found = false;
        // The expected text may stand anywhere in an error, and other errors may come with it.
        for (const std::string& error : result.errors) {
            found = found || error.find(c.expected) != std::string::npos;
        }
        EXPECT_TRUE(found) << c.text << "\nfirst error: " << result.errors.front();
        EXPECT_TRUE(preset.bioms.empty()) << c.text;
    }
}

TEST(LevelsPresetParse, TheGamesListLoadsAndEveryMapExists) {
    LevelsPreset preset;
    const LevelsPresetLoadResult result = preset.LoadFile(LevelsPreset::DefaultPath(DUSKVEIL_CONTENT_DIR));
    ASSERT_TRUE(result.Ok()) << result.errors.front();
    ASSERT_FALSE(preset.bioms.empty());
    EXPECT_EQ(preset.bioms.front().levelSceneNames.size(), 10u);
    EXPECT_EQ(preset.GetLevelInfo(0)->levelName, preset.bioms.front().levelSceneNames.front());

    // Index 1 is the second map of the first biome. One missing file is enough to refuse the whole
    // list, so the biomes are empty afterwards.
    LevelsPreset missing;
    const LevelsPresetLoadResult bad =
        missing.LoadFile(std::string(DUSKVEIL_TEST_DATA_DIR) + "/levels/list_missing_map.json");
    ASSERT_EQ(bad.errors.size(), 1u);
    EXPECT_NE(bad.errors[0].find("bioms[0].levelsScenes[1]: no map file \"nowhere.tmj\""), std::string::npos)
        << bad.errors[0];
    EXPECT_TRUE(missing.bioms.empty());
}

// The file system refuses a name longer than a file name may be; the throwing form of its calls
// turned that into an uncaught error that ended both the level check and the game.
TEST(LevelsPresetParse, AMapNameTheFileSystemRefusesIsAContentErrorNotACrash) {
    testing::TempFolder folder;
    // With its extension the name has 304 characters, above the 255 bytes that common file systems
    // allow.
    const std::string longName = std::string(300, 'x') + ".tmj";
    const std::filesystem::path list = folder.Write(
        "biomes.json", R"({"bioms":[{"biomName":"A","spriteName":"s","bigSpriteName":"b","levelsScenes":[")" +
                           longName + R"("],"levelSceneNames":["A1"]}]})");
    LevelsPreset preset;
    // Declared ahead of the assertion because ASSERT_NO_THROW runs its statement in a block of its
    // own, and the result is needed after it.
    LevelsPresetLoadResult result;
    ASSERT_NO_THROW(result = preset.LoadFile(list));
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("bioms[0].levelsScenes[0]: no map file"), std::string::npos)
        << result.errors[0];
    // The system's own reason has to be in the message, so that a name that is too long can be
    // told from a file that is merely absent.
    EXPECT_NE(result.errors[0].find("File name too long"), std::string::npos) << result.errors[0];

    std::FILE* out = std::tmpfile();
    // Starts at the success value, so the 1 expected below can only come from Run.
    int exitCode = 0;
    ASSERT_NO_THROW(exitCode = LevelValidation::Run(list, out));
    std::fclose(out);
    EXPECT_EQ(exitCode, 1);
}

}  // namespace
}  // namespace duskveil

/*
 * Feeds palette text to WorldPalettes and checks either the values it yields or the exact wording
 * of its complaint. Most cases start from one valid document, spoil a single spot by text
 * replacement and parse the result, so a failure points at one rule. Parse and LoadFile report
 * through a string, where empty means success, while CheckAgainst returns a list of complaints
 * after comparing parsed palettes with a level list. The last test applies the same calls to the
 * game's own content.
 */
#include "game/flow/WorldPalettes.h"

#include <gtest/gtest.h>

#include <string>

#include "game/flow/LevelsPreset.h"

namespace duskveil {
namespace {

// One good palette; each case below spoils one thing in it.
const std::string kGood = R"({"palettes": [{
  "biomName": "Warehouse", "title": "WorldWarehouse", "background": "#16131A",
  "light": {"colour": "#F0E0C8", "ambient": "#5C5966"},
  "floor": {"colour": "#514D47", "pattern": "concrete", "patternColour": "#47433E", "tileSize": 3.0},
  "walls": {"face": "#9C968C", "top": "#2A272D"},
  "obstacles": {"face": "#8E6236", "top": "#A97A45"},
  "shadow": 0.5,
  "objects": {"laser": "#FF2D3A", "spikes": "#A9AEB6", "chest": "#B87632", "cage": "#808A96", "key": "#FFC21F"}
}]})";

// Swaps only the first occurrence, so a pattern must carry enough text to hit the right spot:
// "colour" alone would land in the light section, before the floor. A pattern that is absent fails
// the test instead of quietly parsing the unspoilt palette; EXPECT is used because ASSERT cannot
// return from a function with a result.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(WorldPalettes, ReadsEveryColourOfAWorld) {
    WorldPalettes palettes;
    ASSERT_EQ(palettes.Parse(kGood, "palettes.json"), "");
    ASSERT_EQ(palettes.palettes.size(), 1u);
    // Find returns a palette even for an unknown name, so the caller needs no null check; an empty
    // biomName marks the default.
    const WorldPalette& p = palettes.Find("Warehouse");
    EXPECT_EQ(p.title, "WorldWarehouse");
    EXPECT_EQ(p.floor.pattern, FloorPattern::CONCRETE);
    EXPECT_FLOAT_EQ(p.floor.tileSize, 3.0f);
    // Two hex digits become a 0 to 1 channel: 0x2A is 42, and 42 / 255 is about 0.165.
    EXPECT_NEAR(p.walls.top.r, 0x2A / 255.0f, 1e-4f);
    EXPECT_NEAR(p.objects.laser.r, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(p.shadow, 0.5f);
    // A biome without a palette gets the neutral default rather than another world's.
    EXPECT_TRUE(palettes.Find("Nowhere").biomName.empty());
}

struct BadPalette {
    // Becomes the suffix of the generated test name, so it must be unique and hold only characters
    // GoogleTest accepts there.
    const char* name;
    std::string from;
    std::string to;
    std::string field;    // the error names the file and this field
    std::string message;  // and says this
};

class WorldPalettesRefuse : public ::testing::TestWithParam<BadPalette> {};

TEST_P(WorldPalettesRefuse, NamingFileAndField) {
    const BadPalette& c = GetParam();
    WorldPalettes palettes;
    // The path is only a label for the error, as Parse works on the text it is handed.
    const std::string error = palettes.Parse(Replace(kGood, c.from, c.to), "content/levels/palettes.json");
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(error.rfind("content/levels/palettes.json: " + c.field + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // A refused document must leave no half-read palette behind.
    EXPECT_TRUE(palettes.palettes.empty());
}

// Each replacement keeps the JSON well formed, so the palette rules are what refuse it;
// MissingSection removes the trailing comma too. A renamed field is expected to be reported as
// unknown under its new name, not as missing under the old one. WallTopLikeTheFloor uses #524E48,
// one step per channel from the floor's #514D47.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldPalettesRefuse,
    ::testing::Values(
        BadPalette{"MisspeltField", "\"shadow\"", "\"shade\"", "palettes[0].shade", "unknown field"},
        BadPalette{"MissingSection", R"("walls": {"face": "#9C968C", "top": "#2A272D"},)", "",
                   "palettes[0].walls", "missing field"},
        BadPalette{"ShortColour", "\"#514D47\"", "\"#514D4\"", "palettes[0].floor.colour", "not a colour"},
        BadPalette{"ColourWithAlpha", "\"#9C968C\"", "\"#FF9C968C\"", "palettes[0].walls.face", "#RRGGBB"},
        BadPalette{"UnknownPattern", "\"concrete\"", "\"marble\"", "palettes[0].floor.pattern",
                   "unknown pattern \"marble\" (one of plain, concrete"},
        BadPalette{"TinyTile", "\"tileSize\": 3.0", "\"tileSize\": 0.1", "palettes[0].floor.tileSize",
                   "out of range"},
        BadPalette{"ShadowAboveOne", "\"shadow\": 0.5", "\"shadow\": 1.5", "palettes[0].shadow", "above 1"},
        BadPalette{"FloorTooBrightForCones", "\"colour\": \"#514D47\"", "\"colour\": \"#B0ADA8\"",
                   "palettes[0].floor.colour", "too bright for the vision cones"},
        BadPalette{"PatternTooLoud", "\"patternColour\": \"#47433E\"", "\"patternColour\": \"#101010\"",
                   "palettes[0].floor.patternColour", "too loud"},
        BadPalette{"WallTopLikeTheFloor", "\"top\": \"#2A272D\"", "\"top\": \"#524E48\"",
                   "palettes[0].walls.top", "too close to the floor colour"},
        BadPalette{"ObjectColourMissing", R"("key": "#FFC21F")", R"("keys": "#FFC21F")",
                   "palettes[0].objects.keys", "unknown field"}),
    [](const ::testing::TestParamInfo<BadPalette>& info) { return std::string(info.param.name); });

// The palettes are content like any other: read only from a small regular file, never nested
// deeper than a stack survives, never with a number a float cannot hold.
TEST(WorldPalettes, AreReadWithTheLimitsOfEveryContentFile) {
    WorldPalettes palettes;
    // The device opens normally but never reaches an end, so it has to be turned away before its
    // content is read.
    const std::string device = palettes.LoadFile("/dev/zero");
    EXPECT_EQ(device, "/dev/zero: cannot open the file (not a regular file)");

    // The brackets balance, which leaves depth as the thing to complain about rather than a syntax
    // error.
    const std::string deep = palettes.Parse("{\"palettes\": " + std::string(5000, '[') + std::string(5000, ']') + "}",
                                            "p.json");
    EXPECT_NE(deep.find("nest"), std::string::npos) << deep;

    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so the range must be checked
    // before narrowing.
    const std::string vast =
        palettes.Parse(Replace(kGood, "\"tileSize\": 3.0", "\"tileSize\": 1e39"), "p.json");
    EXPECT_NE(vast.find("palettes[0].floor.tileSize: 1e+39 is out of range"), std::string::npos) << vast;
    EXPECT_TRUE(palettes.palettes.empty());
}

TEST(WorldPalettes, TwoPalettesForOneWorldAreRefused) {
    // Cuts out the array with both its brackets; the substr calls below then drop them, leaving
    // the bare palette object to be listed twice.
    const std::string one = kGood.substr(kGood.find('['), kGood.rfind(']') - kGood.find('[') + 1);
    const std::string twice =
        "{\"palettes\": [" + one.substr(1, one.size() - 2) + "," + one.substr(1, one.size() - 2) + "]}";
    WorldPalettes palettes;
    const std::string error = palettes.Parse(twice, "p.json");
    // The second entry, index 1, takes the blame, since the name is free when the first is read.
    EXPECT_EQ(error, "p.json: palettes[1].biomName: \"Warehouse\" has a palette already");
}

// Every biome of the level list needs a palette and every palette a biome, so a renamed biome
// cannot silently fall back to grey.
TEST(WorldPalettes, MatchTheBiomesOfTheLevelList) {
    WorldPalettes palettes;
    ASSERT_EQ(palettes.Parse(kGood, "p.json"), "");
    LevelsPreset levels;
    levels.bioms.resize(2);
    levels.bioms[0].biomName = "Warehouse";
    levels.bioms[1].biomName = "Docks";
    // Warehouse has its palette, so Docks is the sole complaint, located by its index in the list.
    EXPECT_EQ(palettes.CheckAgainst(levels, "p.json"),
              std::vector<std::string>{
                  "p.json: palettes: the biome \"Docks\" (bioms[1] of the level list) has no palette"});
    // Renaming the biome breaks both directions at once: Harbour lacks a palette, and the
    // Warehouse palette lacks a biome, hence two errors.
    levels.bioms[0].biomName = "Harbour";
    levels.bioms.resize(1);
    const auto errors = palettes.CheckAgainst(levels, "p.json");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1], "p.json: palettes[0].biomName: \"Warehouse\" is not a biome of the level list");
}

TEST(WorldPalettes, TheShippedPalettesCoverTheShippedLevelList) {
    WorldPalettes palettes;
    ASSERT_EQ(palettes.LoadFile(WorldPalettes::DefaultPath(DUSKVEIL_CONTENT_DIR)), "");
    LevelsPreset levels;
    ASSERT_TRUE(levels.LoadFile(LevelsPreset::DefaultPath(DUSKVEIL_CONTENT_DIR)).Ok());
    EXPECT_TRUE(palettes.CheckAgainst(levels, "palettes.json").empty());
    // A lower bound, so adding worlds does not break the test.
    EXPECT_GE(palettes.palettes.size(), 3u);
}

}  // namespace
}  // namespace duskveil

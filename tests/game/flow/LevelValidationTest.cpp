/*
 * Runs the level checks on the shipped content and on small broken fixtures, and pins down what
 * they report. Checks enter at three depths: ValidateLevel takes a single map, Validate takes a
 * level list and returns list errors apart from per-level results, and Run turns a list into an
 * exit code. The broken fixtures are matched by fragments of their messages, so the rest of the
 * wording may change. The test of pictures and names edits a temporary copy of the content folder,
 * which leaves the shipped files as they are.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/flow/LevelValidation.h"
#include "game/flow/LevelsPreset.h"

namespace duskveil {
namespace {

// Both folders end in a slash because the tests append bare file names to them.
const std::string kLevels = std::string(DUSKVEIL_TEST_DATA_DIR) + "/levels/";
const std::string kFlow = std::string(DUSKVEIL_TEST_DATA_DIR) + "/flow/";

// Puts one error on each line, for the text shown when an expectation fails; an empty list gives
// an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line + "\n";
    }
    return out;
}

// List errors and level errors are kept apart in the report, so both have to be looked at: a fault
// in the list itself need not show up in a level's own result.
TEST(LevelValidation, EveryLevelOfTheGamePasses) {
    const auto report = LevelValidation::Validate(LevelsPreset::DefaultPath(DUSKVEIL_CONTENT_DIR));
    EXPECT_TRUE(report.listErrors.empty()) << Joined(report.listErrors);
    // Without a lower bound, a report with no levels would skip the loop below and pass.
    ASSERT_GE(report.levels.size(), 10u);
    for (const auto& level : report.levels) {
        EXPECT_TRUE(level.Ok()) << level.levelName << "\n" << Joined(level.errors);
    }
}

// Each broken fixture fails with one message naming its file, the object and the field.
TEST(LevelValidation, BrokenLevelsFailWithAPreciseMessage) {
    struct Case {
        std::string file;
        std::string expected;  // the whole error line must contain each of these
        // These are the pieces looked for in the error text; `expected` only labels the case in
        // failure output.
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {kLevels + "bad_json.tmj", "bad json", {"bad_json.tmj", "map", "field (json)"}},
        {kLevels + "dangling_action.tmj", "dangling action", {"dangling_action.tmj", "object ", "field "}},
        {kLevels + "unknown_layer.tmj", "unknown layer", {"unknown_layer.tmj", "layer ", "unknown layer"}},
        {kFlow + "enemy_off_mesh.tmj",
         "enemy off the mesh",
         {"enemy_off_mesh.tmj", "object 3 (Guard)", "field x", "off the navigation mesh"}},
        {kFlow + "enemy_unreachable.tmj",
         "enemy out of reach",
         {"enemy_unreachable.tmj", "object 3 (Guard)", "field x", "cannot be reached from the hero spawn"}},
        {kFlow + "chest_unreachable.tmj",
         "chest out of reach",
         {"chest_unreachable.tmj", "object 11 (Chest)", "field x", "cannot be reached from the hero spawn"}},
        {kFlow + "cage_unreachable.tmj",
         "cage out of reach",
         {"cage_unreachable.tmj", "object 12 (Cage)", "field x", "cannot be reached from the hero spawn"}},
        {kFlow + "key_off_mesh.tmj",
         "key off the mesh",
         {"key_off_mesh.tmj", "object 11 (Key)", "field x", "off the navigation mesh"}},
        {kFlow + "spawn_in_cone.tmj",
         "spawn in a cone",
         {"spawn_in_cone.tmj", "object 3 (Guard)", "field coneRadius", "covers the hero spawn"}},
        {kFlow + "stand_turns_onto_spawn.tmj",
         "a first stand turns the guard onto the spawn",
         {"stand_turns_onto_spawn.tmj", "object 4 (Stand)", "field facing", "turned this way at the start"}},
        {kFlow + "guard_on_spawn.tmj",
         "a guard standing on the spawn",
         {"guard_on_spawn.tmj", "object 3 (Guard)", "field x", "units from the hero spawn"}},
        {kFlow + "first_walk_onto_spawn.tmj",
         "a guard's first walk brings his cone onto the spawn at once",
         {"first_walk_onto_spawn.tmj", "object 4 (Walk)", "field x", "within 1.00 s of the start"}},
        {kFlow + "sentry_back_to_the_wall.tmj",
         "a standing guard with his back to the wall and a wide second cone",
         {"sentry_back_to_the_wall.tmj", "object 3 (Sentry)", "field facing", "cannot be struck unseen"}},
        {kFlow + "pit_across_the_room.tmj",
         "the only guard beyond a pit",
         {"pit_across_the_room.tmj", "object 3 (Guard)", "field x", "only across a pit"}},
    };
    for (const Case& c : cases) {
        // The level name is a dummy, as the cases look for the file name, which comes from the
        // path.
        const auto result = LevelValidation::ValidateLevel("X", c.file);
        ASSERT_FALSE(result.Ok()) << c.expected;
        bool found = false;
        // The pieces must meet in a single error. If one error held "object 3 (Guard)" and another
        // held "field x", `all` would be false for both and the case would fail. Further errors
        // from the same fixture do no harm.
        for (const std::string& error : result.errors) {
            bool all = true;
            for (const std::string& part : c.parts) {
                all = all && error.find(part) != std::string::npos;
            }
            found = found || all;
        }
        EXPECT_TRUE(found) << c.expected << ":\n" << Joined(result.errors);
    }
}

// One bad level or one missing map is enough for exit code 1; only a list without errors gives 0.
// The minimal map is checked first, to show that the checks accept a small level and not just the
// full-sized shipped ones.
TEST(LevelValidation, MinimalLevelPassesAndTheExitCodeFollowsTheWorstLevel) {
    EXPECT_TRUE(LevelValidation::ValidateLevel("M", kLevels + "minimal.tmj").Ok());

    // Run writes its report to the stream it is given. A temporary file keeps that out of the test
    // output and disappears when it is closed.
    std::FILE* sink = std::tmpfile();
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(LevelValidation::Run(kFlow + "list_with_nav_errors.json", sink), 1);
    EXPECT_EQ(LevelValidation::Run(kLevels + "list_with_broken_map.json", sink), 1);
    EXPECT_EQ(LevelValidation::Run(kLevels + "list_missing_map.json", sink), 1);
    EXPECT_EQ(LevelValidation::Run(LevelsPreset::DefaultPath(DUSKVEIL_CONTENT_DIR), sink), 0);
    std::fclose(sink);
}

// Returns the whole file as one string. A file that cannot be opened gives an empty string, not an
// error, so a caller notices only when it looks for something in the text.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the file's contents. The stream is a temporary, so it is flushed and closed at the end
// of the statement, and a check that follows reads the new text.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

// A world is more than its levels: a picture the atlas lacks or a name the translation table
// lacks is caught before a player sees a blank badge or "%WorldOffices%".
TEST(LevelValidation, WorldsNeedTheirPicturesAndTheirNames) {
    const std::filesystem::path content = std::filesystem::temp_directory_path() / "duskveil_worlds_check";
    // The folder name is fixed, and a failed ASSERT below returns before the final clean-up, so
    // leftovers of an earlier run must go first. Copying into a folder that still held those files
    // would fail.
    std::filesystem::remove_all(content);
    std::filesystem::create_directories(content);
    std::filesystem::copy(std::filesystem::path(DUSKVEIL_CONTENT_DIR) / "levels", content / "levels",
                          std::filesystem::copy_options::recursive);
    std::filesystem::copy(std::filesystem::path(DUSKVEIL_CONTENT_DIR) / "localization",
                          content / "localization", std::filesystem::copy_options::recursive);
    // The skins' and weapons' pictures share the atlas the world pictures are checked against.
    std::filesystem::copy(std::filesystem::path(DUSKVEIL_CONTENT_DIR) / "data", content / "data",
                          std::filesystem::copy_options::recursive);
    // Validate receives only the path of this list, yet the errors expected below also name the
    // palettes file next to it, so the copy has to keep the layout of the content folder.
    const auto list = content / "levels" / "biomes.json";
    const auto palettes = content / "levels" / "palettes.json";
    std::string text = ReadText(list);
    // The count covers the 14 letters and both quotes. If the name is no longer in the file, find
    // returns npos and replace throws std::out_of_range, so the test fails instead of checking
    // unchanged content.
    text.replace(text.find("\"BiomOfficesBig\""), 16, "\"BiomNowhereBig\"");
    WriteText(list, text);
    text = ReadText(palettes);
    text.replace(text.find("\"WorldCasino\""), 13, "\"WorldNowhere\"");
    WriteText(palettes, text);

    const auto report = LevelValidation::Validate(list);
    // Both edits are reported in one pass, the list's before the palettes'. The indices count from
    // zero: bioms[1] is the second biome and palettes[2] the third palette.
    ASSERT_EQ(report.listErrors.size(), 2u) << Joined(report.listErrors);
    EXPECT_EQ(
        report.listErrors[0],
        list.string() + ": bioms[1].bigSpriteName: no sprite \"BiomNowhereBig\" among the game's sprites");
    // rfind with position 0 tests for a prefix, which leaves the end of the message free.
    EXPECT_EQ(
        report.listErrors[1].rfind(palettes.string() + ": palettes[2].title: no text \"WorldNowhere\"", 0),
        0u)
        << report.listErrors[1];

    // The list still names the missing sprite, yet exactly one error is expected now, the one
    // about the palettes file that cannot be opened.
    std::filesystem::remove(palettes);
    const auto without = LevelValidation::Validate(list);
    ASSERT_EQ(without.listErrors.size(), 1u);
    EXPECT_EQ(without.listErrors[0], palettes.string() + ": cannot open the file (No such file or directory)");
    std::filesystem::remove_all(content);
}

}  // namespace
}  // namespace duskveil

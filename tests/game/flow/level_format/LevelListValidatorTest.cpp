/*
 * Runs the list validator on the shipped levels and on two faulty lists, checking how many maps it
 * counts and which file it blames.
 */
#include "game/flow/level_format/LevelListValidator.h"

#include <gtest/gtest.h>

#include <string>

#include "game/flow/LevelsPreset.h"

namespace duskveil {
namespace {

TEST(LevelListValidator, ChecksTheListAndEveryMapInIt) {
    const auto game = LevelListValidator::Validate(LevelsPreset::DefaultPath(DUSKVEIL_CONTENT_DIR));
    // The streamed message is evaluated only on failure, so front() is not called in a passing
    // run.
    EXPECT_TRUE(game.Ok()) << game.errors.front();
    EXPECT_GE(game.levelsChecked, 10);

    const std::string data = std::string(DUSKVEIL_TEST_DATA_DIR) + "/levels/";
    const auto broken = LevelListValidator::Validate(data + "list_with_broken_map.json");
    EXPECT_EQ(broken.levelsChecked, 2);
    // The complaint starts with the map's path, not the list's.
    ASSERT_EQ(broken.errors.size(), 1u);
    EXPECT_EQ(broken.errors[0].rfind(data + "dangling_action.tmj: object 4 (Stand): field next:", 0), 0u)
        << broken.errors[0];

    const auto missing = LevelListValidator::Validate(data + "list_missing_map.json");
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(missing.levelsChecked, 0);
}

}  // namespace
}  // namespace duskveil

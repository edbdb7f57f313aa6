/*
 * Checks GameData as the entry point to the player's data: what a new player starts with, whose
 * catalogue it exposes, and which instance is current. Each test builds a store, puts GameSettings
 * with its content into a world and then creates GameData on the same store. Writes made through
 * the catalogue are followed down to the stored text.
 */
#include "game/data/GameData.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/data/GameSettings.h"
#include "game/data/PlayerDataFixture.h"

namespace duskveil {
namespace {

TEST(GameDataTest, AFreshDataFolderGivesLevelOneNoCoinsWeaponZeroSoundAndVibrationOn) {
    testing::LogCapture log;
    testing::TempFolder folder;
    // Opened on an empty folder on disk, unlike the in-memory stores below, so no key exists and
    // the values checked here are defaults.
    auto prefs = engine::Preferences::Open(folder.Path());
    DataLoadSave store(*prefs);
    auto content = PlayerDataContent::Load(DUSKVEIL_CONTENT_DIR);
    ASSERT_TRUE(content.Ok()) << content.error;
    engine::World world;
    auto& settings =
        world.CreateObject("settings").AddComponent<GameSettings>(store, std::move(*content.value));
    GameData data(store);
    // The sound and vibration flags are filled from the store here, so the checks on them below
    // need this call.
    settings.Init();
    data.InitOnAwake();

    EXPECT_EQ(GameData::Current(), &data);
    EXPECT_EQ(data.UserGameProgressData.PrefsCurrentLevel(), 1);
    EXPECT_EQ(data.UserGameProgressData.PrefsCoins(), 0);
    EXPECT_EQ(data.UserGameProgressData.CurrentWeaponId(), 0);
    EXPECT_TRUE(settings.IsSound);
    EXPECT_TRUE(settings.IsVibration);
    const WeaponModel* weapon = data.BattleSessionData.WeaponName();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->ItemName(), "WEAPON_KNIFE");
    // The knife costs 0 points, and a free item has progress 1 even with no points collected.
    EXPECT_GE(weapon->Progress(), 1.0f);  // a new player owns the weapon it starts with
    EXPECT_EQ(log.Errors(), 0);
}

TEST(GameDataTest, TheCatalogueIsGameSettingsOwnAndWritesReachTheStore) {
    testing::LogCapture log;
    auto prefs = engine::Preferences::OpenInMemory();
    DataLoadSave store(*prefs);
    PlayerDataContent content;
    content.Items.weapons.resize(2);
    content.Items.weapons[1].itemName = WeaponNames::WEAPON_AXE;
    content.Items.weapons[1].pointsToOpen = 3;
    engine::World world;
    auto& settings = world.CreateObject("settings").AddComponent<GameSettings>(store, std::move(content));
    GameData data(store);
    // The addresses must match: a copy of the catalogue would hold item records of its own.
    ASSERT_EQ(data.openableItems(), &settings.OpenableItems);
    // Goes through GameData's pointer to the settings' model, which saves to the store the
    // settings were given. The record lands under the item's name with 2 of the 3 points needed.
    data.openableItems()->weapons[1].SetCurrentPoints(2);
    EXPECT_EQ(prefs->GetString("WEAPON_AXE"), R"({"currentPoints":2,"isClaimed":false})");
}

TEST(GameDataTest, ASecondInstanceIsLoggedAndCurrentEndsWithTheFirst) {
    testing::LogCapture log;
    auto prefs = engine::Preferences::OpenInMemory();
    DataLoadSave store(*prefs);
    engine::World world;
    world.CreateObject("settings").AddComponent<GameSettings>(store, PlayerDataContent{});
    {
        auto first = std::make_unique<GameData>(store);
        // Locals die in reverse order, so the duplicate is destroyed before `first`. Once both are
        // gone no pointer to a dead instance may remain.
        GameData second(store);
        EXPECT_EQ(log.Errors({"GameData: duplicate instance"}), 1);
        EXPECT_EQ(GameData::Current(), first.get());
    }
    EXPECT_EQ(GameData::Current(), nullptr);
}

}  // namespace
}  // namespace duskveil

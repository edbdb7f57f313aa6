/*
 * Checks GameSettings, a world component that carries the loaded content values, mirrors the sound
 * and vibration switches of the store and offers its first instance through Current. Tests add it
 * to an object with the in-memory store and some content, then compare its fields, the stored keys
 * and the current pointer.
 */
#include "game/data/GameSettings.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/data/PlayerDataFixture.h"

namespace duskveil {
namespace {

class GameSettingsTest : public ::testing::Test {
  protected:
    testing::LogCapture log;
    std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenInMemory();
    DataLoadSave store{*prefs};
    engine::World world;
};

TEST_F(GameSettingsTest, ASecondInstanceIsLoggedAndTheFirstStaysCurrent) {
    // No instance exists yet, so there is nothing to return; code that may run before the settings
    // are added has to expect null.
    EXPECT_EQ(GameSettings::Current(), nullptr);
    auto& first = world.CreateObject("a").AddComponent<GameSettings>(store, PlayerDataContent{});
    EXPECT_EQ(GameSettings::Current(), &first);
    auto& secondObject = world.CreateObject("b");
    secondObject.AddComponent<GameSettings>(store, PlayerDataContent{});
    EXPECT_EQ(log.Errors({"GameSettings: duplicate instance"}), 1);
    EXPECT_EQ(GameSettings::Current(), &first);
    // Removing the duplicate must leave the pointer alone, since it belongs to the first instance.
    // The immediate form destroys it before the next check.
    world.DestroyImmediate(secondObject);
    EXPECT_EQ(GameSettings::Current(), &first);
}

TEST_F(GameSettingsTest, TakesTheContentValues) {
    PlayerDataContent content;
    // Braces fill the fields in order: 50 is CoinsLevelComplete and 20 is CoinsChest, as the
    // checks below confirm.
    content.Money = {50, 20};
    content.Abilities = {1.2f, 150};
    content.Values.RateUsLevelPopup = 5;
    content.Values.UnlockRareLevel = 30;
    content.Values.PrivacyPoliceURL = "https://example.test/privacy";
    auto& settings = world.CreateObject("s").AddComponent<GameSettings>(store, content);
    EXPECT_EQ(settings.MoneySettings.CoinsLevelComplete, 50);
    EXPECT_EQ(settings.MoneySettings.CoinsChest, 20);
    EXPECT_FLOAT_EQ(settings.AbilitySettings.SpeedUpKoef, 1.2f);
    EXPECT_EQ(settings.RateUsLevelPopup, 5);
    EXPECT_EQ(settings.UnlockRareLevel, 30);
    EXPECT_EQ(settings.PrivacyPoliceURL, "https://example.test/privacy");
    // The content sets no level preset, so the pointer is null after construction and must be set
    // before use.
    EXPECT_EQ(settings.LevelsPreset, nullptr);
}

TEST_F(GameSettingsTest, SoundAndVibrationMirrorTheStoreAndAreOnByDefault) {
    auto& settings = world.CreateObject("s").AddComponent<GameSettings>(store, PlayerDataContent{});
    // Neither key is in the store yet, and an absent key counts as on.
    settings.Init();
    EXPECT_TRUE(settings.IsSound);
    EXPECT_TRUE(settings.IsVibration);

    // Written past the settings object, whose flags are plain fields and so follow the store only
    // when UpdateUserSettings reads it again.
    prefs->SetInt("SettingsSound", 0);
    prefs->SetInt("SettingsVibration", 7);  // anything but 1 is off
    settings.UpdateUserSettings();
    EXPECT_FALSE(settings.IsSound);
    EXPECT_FALSE(settings.IsVibration);

    settings.SetSound(true);
    // A setter changes the flag and the store together: the stored 7 becomes a proper 0. The
    // default of -1 in the checks below would reveal a missing key.
    settings.SetVibration(false);
    EXPECT_TRUE(settings.IsSound);
    EXPECT_EQ(prefs->GetInt("SettingsSound", -1), 1);
    EXPECT_EQ(prefs->GetInt("SettingsVibration", -1), 0);
}

}  // namespace
}  // namespace duskveil

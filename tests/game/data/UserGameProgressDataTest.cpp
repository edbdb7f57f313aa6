/*
 * Checks how the player's level number, coins and chosen weapon travel between
 * UserGameProgressData and the key-value store beneath it. A test either writes through a progress
 * object and inspects the raw key, or plants a raw value and looks at what a progress object makes
 * of it. Readers are often built anew for one call, so a value remembered by the writer cannot
 * hide a missing write. The fixture's store is built on its preferences, so changes made through
 * either one show up in the other.
 */
#include "game/data/UserGameProgressData.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/data/PlayerDataFixture.h"
#include "game/data/StoredKeys.h"

namespace duskveil {
namespace {

class UserGameProgressDataTest : public ::testing::Test {
  protected:
    // Must stay above store, which is built from *prefs: members are initialised in the order of
    // their declaration.
    std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenInMemory();
    DataLoadSave store{*prefs};
    testing::LogCapture log;
};

TEST_F(UserGameProgressDataTest, FreshStoreStartsAtLevelOneWithNoCoinsAndWeaponZero) {
    UserGameProgressData progress(store);
    EXPECT_EQ(progress.PrefsCurrentLevel(), 1);
    EXPECT_EQ(progress.PrefsCoins(), 0);
    EXPECT_EQ(progress.CurrentWeaponId(), 0);
    EXPECT_EQ(progress.LastCompletedLevel, 0);
    // Creating the records reads; it writes nothing (the roulette and skin keys stay untouched).
    for (std::string_view key : {StoredKeys::CurrentLevel, StoredKeys::Coins, StoredKeys::SelectedWeapon,
                                 StoredKeys::RouletteBonusWeapon, StoredKeys::RouletteBonusAbilities,
                                 StoredKeys::RouletteLastLevelChoosed, StoredKeys::CurrentSkin,
                                 StoredKeys::BuyedSkins, StoredKeys::RarityCommonBuyedN}) {
        // HasKey is asked instead of the value, because a default written to the store would read
        // the same as a key that was never there.
        EXPECT_FALSE(prefs->HasKey(key)) << key;
    }
}

// Each key the player data writes, under its exact name, read back by a new reader of the store.
TEST_F(UserGameProgressDataTest, EveryStoredKeyIsWrittenUnderItsExactNameAndReadBack) {
    // One row per key: write goes through the public setter, stored is the raw integer expected
    // under the key, and readBack fetches it through the public getter. Switches are stored as
    // integers, so false is expected as 0.
    struct Case {
        std::string_view key;
        std::function<void()> write;
        int stored;
        std::function<int()> readBack;
    };
    engine::World world;
    // GameSettings is a component and needs an object in a world to live on. Both settings rows
    // share this one instance, whereas the progress rows build a new object for each call.
    auto& settingsObject = world.CreateObject("settings");
    auto& settings = settingsObject.AddComponent<GameSettings>(store, PlayerDataContent{});
    const std::vector<Case> cases = {
        {"CoinsNum_2", [&] { UserGameProgressData(store).SetPrefsCoins(125); }, 125,
         [&] { return UserGameProgressData(store).PrefsCoins(); }},
        {"CurrentLevel_2", [&] { UserGameProgressData(store).SetPrefsCurrentLevel(7); }, 7,
         [&] { return UserGameProgressData(store).PrefsCurrentLevel(); }},
        {"SelectedSkinId", [&] { UserGameProgressData(store).SetCurrentWeaponId(4); }, 4,
         [&] { return UserGameProgressData(store).CurrentWeaponId(); }},
        {"SettingsSound", [&] { settings.SetSound(false); }, 0,
         [&] {
             // Turned on first, so that a 0 can only come from UpdateUserSettings fetching the
             // stored value and not from what SetSound left in the field.
             settings.IsSound = true;
             settings.UpdateUserSettings();
             return settings.IsSound ? 1 : 0;
         }},
        {"SettingsVibration", [&] { settings.SetVibration(false); }, 0,
         [&] {
             settings.IsVibration = true;
             settings.UpdateUserSettings();
             return settings.IsVibration ? 1 : 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.write();
        // The fallback -1 is no row's expected value. With a fallback of 0, the two settings rows
        // would pass even if their key were missing.
        EXPECT_EQ(prefs->GetInt(c.key, -1), c.stored);
        EXPECT_EQ(c.readBack(), c.stored);
    }
}

TEST_F(UserGameProgressDataTest, AWriteIsOnDiskBeforeTheSetterReturns) {
    testing::TempFolder folder;
    auto first = engine::Preferences::Open(folder.Path());
    DataLoadSave firstStore(*first);
    UserGameProgressData progress(firstStore);
    progress.SetPrefsCoins(40);
    progress.SetPrefsCurrentLevel(3);
    progress.SetCurrentWeaponId(2);

    // The first preferences object is still open here, so the values must have reached the folder
    // during the setters and not when that object is destroyed.
    auto second = engine::Preferences::Open(folder.Path());
    EXPECT_EQ(second->GetInt("CoinsNum_2"), 40);
    EXPECT_EQ(second->GetInt("CurrentLevel_2"), 3);
    EXPECT_EQ(second->GetInt("SelectedSkinId"), 2);
}

TEST_F(UserGameProgressDataTest, StoredLevelBelowOneReadsAsOne) {
    for (const auto& [stored, expected] :
         std::vector<std::pair<int, int>>{{0, 1}, {-4, 1}, {1, 1}, {12, 12}}) {
        SCOPED_TRACE(stored);
        // Planted through prefs because the setter bounds its argument itself and would never let
        // 0 or -4 reach the store. The lower bound thus has to hold on reading as well.
        prefs->SetInt("CurrentLevel_2", stored);
        EXPECT_EQ(UserGameProgressData(store).PrefsCurrentLevel(), expected);
    }
}

// A stored level the game cannot play as it stands reads as the nearest playable one, and says so.
TEST_F(UserGameProgressDataTest, StoredLevelOutsideTheLevelNumbersIsBoundedWithAWarning) {
    constexpr int kMax = UserGameProgressData::kMaxLevelNumber;
    struct Case {
        const char* name;
        std::function<void(engine::Preferences&)> store;
        int expected;
    };
    // Covers both a number out of range and a value of the wrong type. The string "5" and the
    // float 5.0f are not converted: they read as level 1, not 5.
    const Case cases[] = {
        {"AboveTheHighest", [](engine::Preferences& p) { p.SetInt("CurrentLevel_2", INT_MAX); }, kMax},
        {"FarBelowOne", [](engine::Preferences& p) { p.SetInt("CurrentLevel_2", INT_MIN); }, 1},
        {"AStringNotANumber", [](engine::Preferences& p) { p.SetString("CurrentLevel_2", "5"); }, 1},
        {"AFloatNotAnInt", [](engine::Preferences& p) { p.SetFloat("CurrentLevel_2", 5.0f); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each row, so that neither the value nor the type left by the row before
        // can affect this one.
        std::unique_ptr<engine::Preferences> damaged = engine::Preferences::OpenInMemory();
        c.store(*damaged);
        DataLoadSave damagedStore(*damaged);
        log.Clear();
        EXPECT_EQ(UserGameProgressData(damagedStore).PrefsCurrentLevel(), c.expected);
        // Either wording may be used, depending on whether the type or the number was wrong, but
        // the two counts together must come to exactly one.
        EXPECT_EQ(log.Warnings({"CurrentLevel_2"}) + log.Warnings({"Stored level number"}), 1);
    }
}

// Completing the highest level must not count past what an int holds (it once became negative).
TEST_F(UserGameProgressDataTest, TheLevelAfterTheHighestIsTheHighest) {
    UserGameProgressData progress(store);
    progress.SetPrefsCurrentLevel(UserGameProgressData::kMaxLevelNumber);
    // The sum is one above the highest level when it reaches the setter, so it is the setter that
    // brings it back before storing it.
    progress.SetPrefsCurrentLevel(progress.PrefsCurrentLevel() + 1);
    EXPECT_EQ(progress.PrefsCurrentLevel(), UserGameProgressData::kMaxLevelNumber);
    EXPECT_EQ(prefs->GetInt("CurrentLevel_2"), UserGameProgressData::kMaxLevelNumber);
    progress.SetPrefsCurrentLevel(-3);
    // Read raw to show that the number was corrected on its way into the store; a progress object
    // would read a stored -3 as 1 anyway.
    EXPECT_EQ(prefs->GetInt("CurrentLevel_2"), 1);
}

TEST_F(UserGameProgressDataTest, ChangesStoreThenAnnounceAndEqualValuesDoNothing) {
    UserGameProgressData progress(store);
    std::vector<int> coins;
    std::vector<int> levels;
    progress.OnPrefsCoinsChanged.Subscribe([&](int value) {
        EXPECT_EQ(prefs->GetInt("CoinsNum_2"), value);  // already stored when announced
        coins.push_back(value);
    });
    progress.OnPrefsLevelNumberChanged.Subscribe([&](int value) { levels.push_back(value); });

    progress.SetPrefsCoins(30);
    progress.SetPrefsCurrentLevel(2);
    // Someone else rewrote the store underneath; an unchanged value must not write it back.
    prefs->SetInt("CoinsNum_2", 999);
    // The setter compares with the 30 this object holds, not with the 999 in the store. The values
    // count as equal, so nothing is written or announced, and 999 survives.
    progress.SetPrefsCoins(30);
    progress.SetPrefsCurrentLevel(2);

    EXPECT_EQ(coins, std::vector<int>{30});
    EXPECT_EQ(levels, std::vector<int>{2});
    EXPECT_EQ(prefs->GetInt("CoinsNum_2"), 999);
}

TEST_F(UserGameProgressDataTest, WeaponChoiceIsNotCachedSoEveryReaderSeesTheLatestWrite) {
    UserGameProgressData shop(store);
    UserGameProgressData hero(store);
    // This first read matters: had hero kept the 0 it got here, it would still answer 0 after shop
    // writes 5.
    EXPECT_EQ(hero.CurrentWeaponId(), 0);
    shop.SetCurrentWeaponId(5);
    EXPECT_EQ(hero.CurrentWeaponId(), 5);
    // Goes around both objects, so shop has to answer 3 although it wrote 5 itself.
    prefs->SetInt("SelectedSkinId", 3);
    EXPECT_EQ(shop.CurrentWeaponId(), 3);
}

}  // namespace
}  // namespace duskveil

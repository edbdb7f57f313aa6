/*
 * Checks the catalogue of weapons and abilities the player unlocks with points. Each model keeps
 * its progress in a small record, loaded from the attached store on first use and written back
 * whole by each setter under the item's name. The catalogue lists its models through a common
 * interface and resolves a stored weapon index, and both have edge cases covered here: copies, bad
 * indexes and an empty list.
 */
#include "game/data/OpenableItems.h"

#include <gtest/gtest.h>

#include "game/data/PlayerDataFixture.h"

namespace duskveil {
namespace {

WeaponModel Weapon(WeaponNames name, int points, WeaponType type = WeaponType::MELEE, float cooldown = 0.5f) {
    WeaponModel weapon;
    weapon.itemName = name;
    weapon.weaponType = type;
    weapon.spriteID = "sprite";
    weapon.pointsToOpen = points;
    weapon.cooldown = cooldown;
    return weapon;
}

// No item name is set, yet the tests expect ABILITY_STEALTH: that is the model's default name, and
// the key its record is stored under.
AbilityModel Ability(int points) {
    AbilityModel ability;
    ability.spriteID = "stealth";
    ability.pointsToOpen = points;
    return ability;
}

class OpenableItemsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The costs are 0, 4 and 5 points, so index 0 is a free weapon, which the progress and
        // fallback tests rely on.
        items.weapons = {Weapon(WeaponNames::WEAPON_KNIFE, 0), Weapon(WeaponNames::WEAPON_KATANA, 4),
                         Weapon(WeaponNames::WEAPON_RANGE_UZI, 5, WeaponType::RANGE, 3.0f)};
        items.abilities = {Ability(3)};
        // Called after both lists are filled, so that the models in them have a store before a
        // test reads or writes their records.
        items.AttachStore(&store);
    }

    std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenInMemory();
    DataLoadSave store{*prefs};
    OpenableItems items;
    testing::LogCapture log;
};

TEST_F(OpenableItemsTest, ProgressIsPointsOverCostUncappedAndOneForFreeItems) {
    struct Case {
        // Points into the fixture's vectors, so these must not grow while the cases are in use.
        IOpenableItem* item;
        int points;
        float progress;
    };
    AbilityModel freeAbility = Ability(0);
    // This ability is not part of the catalogue, so the fixture's attach call did not reach it.
    freeAbility.AttachStore(&store);
    const std::vector<Case> cases = {
        {&items.weapons[0], 0, 1.0f},   {&items.weapons[0], 3, 1.0f}, {&items.weapons[1], 0, 0.0f},
        {&items.weapons[1], 2, 0.5f},   {&items.weapons[1], 6, 1.5f}, {&items.abilities[0], 1, 1.0f / 3.0f},
        {&items.abilities[0], 3, 1.0f}, {&freeAbility, 0, 1.0f},
    };
    // The cases share the items, and each write replaces the points of the one before. The katana
    // costs 4: 2 points give 2 / 4 = 0.5 and 6 give 1.5, as nothing caps the value. A cost of 0
    // gives 1 whatever the points are, with no division.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item->ItemName()) + " at " + std::to_string(c.points));
        c.item->SetCurrentPoints(c.points);
        EXPECT_FLOAT_EQ(c.item->Progress(), c.progress);
    }
}

TEST_F(OpenableItemsTest, RecordsAreStoredUnderTheExactItemName) {
    items.weapons[0].SetCurrentPoints(2);
    // Claiming writes the whole record, so the untouched 0 points are stored along with the flag.
    items.abilities[0].SetIsClaimed(true);
    EXPECT_EQ(prefs->GetString("WEAPON_KNIFE"), R"({"currentPoints":2,"isClaimed":false})");
    EXPECT_EQ(prefs->GetString("ABILITY_STEALTH"), R"({"currentPoints":0,"isClaimed":true})");
    // The knife's record is not the katana's.
    EXPECT_EQ(items.weapons[1].CurrentPoints(), 0);
    // Reading the katana's points just above gave the default without creating a record.
    EXPECT_FALSE(prefs->HasKey("WEAPON_KATANA"));
}

TEST_F(OpenableItemsTest, AWriteToAnUnreadRecordLoadsItFirstAndKeepsTheOtherField) {
    // Has to be stored before the model is first used, because the record is read once. Had the
    // setter started from an empty record, the claimed flag would be lost on writing.
    prefs->SetString("WEAPON_KATANA", R"({"currentPoints":1,"isClaimed":true})");
    items.weapons[1].SetCurrentPoints(4);
    EXPECT_EQ(prefs->GetString("WEAPON_KATANA"), R"({"currentPoints":4,"isClaimed":true})");
    EXPECT_TRUE(items.weapons[1].IsClaimed());
}

TEST_F(OpenableItemsTest, RecordLoadsOnceAndAnEqualWriteStillStores) {
    prefs->SetString("WEAPON_KATANA", R"({"currentPoints":2,"isClaimed":false})");
    EXPECT_EQ(items.weapons[1].CurrentPoints(), 2);
    // Held after the first read: nobody else writes item records.
    prefs->SetString("WEAPON_KATANA", R"({"currentPoints":9,"isClaimed":false})");
    EXPECT_EQ(items.weapons[1].CurrentPoints(), 2);
    // With the key gone, the next write of the unchanged value 2 shows whether it reaches the
    // store: the key must come back.
    prefs->DeleteKey("WEAPON_KATANA");
    items.weapons[1].SetCurrentPoints(2);
    EXPECT_EQ(prefs->GetString("WEAPON_KATANA"), R"({"currentPoints":2,"isClaimed":false})");
}

TEST_F(OpenableItemsTest, ItemsListsAbilitiesBeforeWeaponsInCatalogueOrder) {
    const auto& list = items.Items();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0]->ItemName(), "ABILITY_STEALTH");
    EXPECT_EQ(list[0]->ItemType(), OpenableItemTypes::ABILITY);
    EXPECT_EQ(list[1]->ItemName(), "WEAPON_KNIFE");
    EXPECT_EQ(list[2]->ItemName(), "WEAPON_KATANA");
    EXPECT_EQ(list[3]->ItemName(), "WEAPON_RANGE_UZI");
    EXPECT_EQ(list[3]->ItemType(), OpenableItemTypes::WEAPON);
    // A copy lists its own models, not the original's.
    OpenableItems copy = items;
    // The list holds pointers to models, so copying them as they are would leave the copy pointing
    // into the original. Index 1 is the first weapon because one ability comes before it.
    EXPECT_EQ(copy.Items()[1], &copy.weapons[0]);
}

TEST_F(OpenableItemsTest, StoredWeaponIndexOutsideTheCatalogueGivesWeaponZeroWithAnError) {
    EXPECT_EQ(items.WeaponAt(2), &items.weapons[2]);
    EXPECT_EQ(log.Errors(), 0);
    // The catalogue has three weapons: 3 is the first index past the end, 50 lies far beyond it
    // and -1 is below the start.
    for (int index : {3, 50, -1}) {
        SCOPED_TRACE(index);
        log.Clear();
        EXPECT_EQ(items.WeaponAt(index), &items.weapons[0]);
        // The error has to name both the bad index and the weapon used instead.
        EXPECT_EQ(log.Errors({std::to_string(index).c_str(), "weapon 0"}), 1);
    }
    OpenableItems empty;
    // There is no weapon zero to fall back on here, so callers must be ready for null.
    EXPECT_EQ(empty.WeaponAt(0), nullptr);
}

TEST(WeaponModelTest, AWeaponOutsideTheCatalogueIsFreeWithoutSpriteAndMinusOneMeansNoCooldown) {
    // No store is attached, and none is needed: with a cost of 0 the progress is 1.
    const WeaponModel pistol(WeaponNames::WEAPON_RANGE_PISTOL, WeaponType::RANGE, 5.0f);
    EXPECT_EQ(pistol.ItemName(), "WEAPON_RANGE_PISTOL");
    EXPECT_EQ(pistol.weaponType, WeaponType::RANGE);
    EXPECT_FLOAT_EQ(pistol.cooldown, 5.0f);
    EXPECT_EQ(pistol.PointsToOpen(), 0);
    EXPECT_TRUE(pistol.SpriteId().empty());
    EXPECT_FLOAT_EQ(pistol.Progress(), 1.0f);
    // The constructor turns the -1 into a cooldown of 0 rather than keeping a negative time.
    EXPECT_FLOAT_EQ(WeaponModel(WeaponNames::WEAPON_RANGE_UZI, WeaponType::RANGE, -1.0f).cooldown, 0.0f);
}

}  // namespace
}  // namespace duskveil

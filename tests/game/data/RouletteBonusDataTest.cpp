/*
 * Tests of the roulette bonuses a player holds, run against an in-memory preference store. They
 * build a record from the store, change it, and compare both its fields and the stored strings,
 * then often build a second record to see what a later run would read. The current level comes
 * from a callback into the fixture, so a test can move the level while a record is alive. Records
 * are kept in scopes of their own where a reload follows, since a second live one logs an error.
 */
#include "game/data/RouletteBonusData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/data/PlayerDataFixture.h"
#include "game/data/StoredKeys.h"
#include "game/flow/LevelsPreset.h"

namespace duskveil {
namespace {

using Kinds = std::vector<AbilitySlotKind>;

// The members are built in declaration order: `prefs` must come before `store`, which is
// constructed from it. gtest makes a new fixture for each test, so stored keys do not carry over
// between tests, though they do between the rows of a loop inside one test.
class RouletteBonusDataTest : public ::testing::Test {
  protected:
    std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenInMemory();
    DataLoadSave store{*prefs};
    int level = 4;
    testing::LogCapture log;

    // The lambda captures the fixture and reads `level` when it is called, so an assignment to
    // `level` after `Load()` is seen by the next save. The record is built directly in the
    // caller's variable, without a temporary second instance.
    RouletteBonusData Load() { return RouletteBonusData(store, [this] { return level; }); }
    static RouletteAbilityBonus Ability(RouletteAbilityBonusType type) {
        return {RouletteBonusType::ABILITY, 1, type};
    }
    static Kinds Sorted(Kinds kinds) {
        std::sort(kinds.begin(), kinds.end());
        return kinds;
    }
};

TEST_F(RouletteBonusDataTest, ChoicesAreStoredInTheirTextFormsAndReadBackByTheNextRun) {
    {
        RouletteBonusData bonuses = Load();
        EXPECT_FALSE(bonuses.WeaponBonus);
        EXPECT_TRUE(bonuses.AbilityBonusList.empty());
        bonuses.AddAbility(Ability(RouletteAbilityBonusType::STEALTH));
        bonuses.AddAbility(Ability(RouletteAbilityBonusType::SPEED_BONUS));
        // Adding a kind that is already held raises its level instead of adding an entry: two
        // SPEED_BONUS of level 1 become the single entry "ABILITY:SPEED_BONUS:2", and the list has
        // two entries, not three.
        bonuses.AddAbility(Ability(RouletteAbilityBonusType::SPEED_BONUS));
        // The abilities were saved at level 4 and the weapon is saved at 8, which shows that the
        // stored level follows the latest save.
        level = 8;
        bonuses.SetWeapon(RouletteWeaponBonus{HeroWeaponName::R_UZI, 2, RouletteBonusType::RANGE_WEAPON});
    }
    EXPECT_EQ(prefs->GetString("RouletteBonusAbilities"), "ABILITY:STEALTH:1;ABILITY:SPEED_BONUS:2");
    // The stored order is type, name, level, which differs from the order of the fields in the
    // initialisers above.
    EXPECT_EQ(prefs->GetString("RouletteBonusWeapon"), "RANGE_WEAPON:R_UZI:2");
    EXPECT_EQ(prefs->GetInt("RouletteLastLevelChoosed"), 8) << "the level of the last save";

    RouletteBonusData again = Load();
    ASSERT_TRUE(again.WeaponBonus);
    EXPECT_EQ(*again.WeaponBonus, (RouletteWeaponBonus{HeroWeaponName::R_UZI, 2, RouletteBonusType::RANGE_WEAPON}));
    ASSERT_EQ(again.AbilityBonusList.size(), 2u);
    EXPECT_EQ(again.AbilityBonusList[1], (RouletteAbilityBonus{RouletteBonusType::ABILITY, 2,
                                                                RouletteAbilityBonusType::SPEED_BONUS}));
    EXPECT_EQ(log.Errors(), 0);
}

// The end of a world: the level after the completed one opens the next world. Worlds of 3 and 2
// levels; the stored level is still the completed one when the check runs.
TEST_F(RouletteBonusDataTest, OnlyTheLastLevelOfAWorldEndsItsBonusesAndDeletesBothKeys) {
    LevelsPreset levels;
    levels.bioms = {Biom{"A", "", "", {"a1", "a2", "a3"}, {"A1", "A2", "A3"}},
                    Biom{"B", "", "", {"b1", "b2"}, {"B1", "B2"}}};
    RouletteBonusData bonuses = Load();
    // World ends fall at 3 and at 3 + 2 = 5. Row 8 covers the second pass through the worlds: 8 -
    // 5 = 3, again the last level of the first world.
    for (const auto& [completed, ends] :
         std::vector<std::pair<int, bool>>{{1, false}, {2, false}, {3, true}, {4, false}, {5, true}, {8, true}}) {
        SCOPED_TRACE(completed);
        level = completed;
        bonuses.AddAbility(Ability(RouletteAbilityBonusType::STEALTH));
        // A default weapon bonus is enough here, because the checks below look at its presence and
        // not at its contents.
        bonuses.SetWeapon(RouletteWeaponBonus{});
        bonuses.CheckEndBiomeAndResetAbilities(levels);
        EXPECT_EQ(bonuses.AbilityBonusList.empty(), ends);
        EXPECT_EQ(bonuses.WeaponBonus.has_value(), !ends);
        EXPECT_EQ(prefs->HasKey("RouletteBonusAbilities"), !ends);
        EXPECT_EQ(prefs->HasKey("RouletteBonusWeapon"), !ends);
        bonuses.ResetAbilities();
    }
}

// The ranged line climbs pistol, uzi, AK-47; stealth is offered until taken; coins and speed
// always. The offer is at most three, each kind once.
TEST_F(RouletteBonusDataTest, TheOfferFollowsTheRangedLineAndLeavesOutWhatIsTaken) {
    struct Case {
        const char* name;
        std::optional<HeroWeaponName> weapon;
        bool stealth;
        // The pool the offer is drawn from, not the offer itself: with four candidates, one is
        // left out of each draw.
        Kinds candidates;
    };
    const std::vector<Case> cases = {
        {"nothing yet", std::nullopt, false,
         {AbilitySlotKind::Pistol, AbilitySlotKind::Coins, AbilitySlotKind::Speed, AbilitySlotKind::Stealth}},
        {"after the pistol", HeroWeaponName::R_PISTOL, false,
         {AbilitySlotKind::Uzi, AbilitySlotKind::Coins, AbilitySlotKind::Speed, AbilitySlotKind::Stealth}},
        {"after the uzi, with the box", HeroWeaponName::R_UZI, true,
         {AbilitySlotKind::Ak47, AbilitySlotKind::Coins, AbilitySlotKind::Speed}},
        {"line finished", HeroWeaponName::R_AK47, false,
         {AbilitySlotKind::Coins, AbilitySlotKind::Speed, AbilitySlotKind::Stealth}},
        {"line finished, with the box", HeroWeaponName::R_AK47, true,
         {AbilitySlotKind::Coins, AbilitySlotKind::Speed}},
    };
    // The fixed seed makes the draws repeatable, so the count of distinct orders at the end of the
    // loop does not vary from run to run.
    engine::Random random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RouletteBonusData bonuses = Load();
        if (c.weapon) {
            // The fields are set directly, not through `SetWeapon` or `AddAbility`, so nothing is
            // saved and the next case's `Load()` still starts from an empty store.
            bonuses.WeaponBonus = RouletteWeaponBonus{*c.weapon, 1, RouletteBonusType::RANGE_WEAPON};
        }
        if (c.stealth) {
            bonuses.AbilityBonusList.push_back(Ability(RouletteAbilityBonusType::STEALTH));
        }
        // The vectors are kept unsorted, so the same kinds in another order count as a different
        // offer.
        std::set<Kinds> seen;
        for (int draw = 0; draw < 200; ++draw) {
            const Kinds offer = bonuses.GetRandomAvailableNewBonuses(random);
            ASSERT_EQ(offer.size(), std::min<std::size_t>(3, c.candidates.size()));
            ASSERT_EQ(std::set<AbilitySlotKind>(offer.begin(), offer.end()).size(), offer.size()) << "a kind twice";
            for (AbilitySlotKind kind : offer) {
                ASSERT_NE(std::find(c.candidates.begin(), c.candidates.end(), kind), c.candidates.end());
            }
            seen.insert(offer);
        }
        // Shuffled: the orders vary (all of them, with two or three candidates).
        EXPECT_GE(seen.size(), c.candidates.size() == 4 ? 12u : c.candidates.size() == 3 ? 6u : 2u);
    }
}

// The line continues only from a weapon bonus that is both of type RANGE_WEAPON and a weapon of
// that line. The first check breaks the type while keeping the pistol, the second keeps the type
// but names a katana.
TEST_F(RouletteBonusDataTest, AWeaponBonusThatIsNotRangedEndsTheLine) {
    RouletteBonusData bonuses = Load();
    bonuses.WeaponBonus = RouletteWeaponBonus{HeroWeaponName::R_PISTOL, 1, RouletteBonusType::ABILITY};
    EXPECT_FALSE(bonuses.GetRandomAvailableRangeBonus());
    bonuses.WeaponBonus = RouletteWeaponBonus{HeroWeaponName::M_KATANA, 1, RouletteBonusType::RANGE_WEAPON};
    EXPECT_FALSE(bonuses.GetRandomAvailableRangeBonus());
}

// Stored text the game does not write: logged, read as no bonus, and left in the store as it is
// (with everything else) until the player next changes the bonuses.
TEST_F(RouletteBonusDataTest, DamagedStoredStringsReadAsTheirDefaultAndStayUntilTheNextChange) {
    struct Case {
        const char* name;
        const char* weapon;     // nullptr: key absent
        const char* abilities;  // nullptr: key absent
        std::optional<RouletteWeaponBonus> weaponRead;
        std::vector<RouletteAbilityBonus> abilitiesRead;
        // Counts one error per damaged key, not per bad entry, so "both damaged" expects 2.
        int errors;
    };
    const RouletteWeaponBonus uzi{HeroWeaponName::R_UZI, 2, RouletteBonusType::RANGE_WEAPON};
    const RouletteAbilityBonus stealth{RouletteBonusType::ABILITY, 1, RouletteAbilityBonusType::STEALTH};
    // The two keys are judged separately: a bad weapon does not cost the player the abilities.
    // Within the ability string one bad entry voids the whole list, so
    // "ABILITY:STEALTH:1;ABILITY:FLYING:1" reads as empty although its first entry is good. A
    // trailing semicolon counts as an empty entry and has the same effect.
    const std::vector<Case> cases = {
        {"lower case reads as upper case", "range_weapon:r_uzi:2", "ability:stealth:1", uzi, {stealth}, 0},
        {"unknown weapon", "RANGE_WEAPON:R_LASER:2", "ABILITY:STEALTH:1", std::nullopt, {stealth}, 1},
        {"unknown bonus type", "MAGIC:R_UZI:2", nullptr, std::nullopt, {}, 1},
        {"weapon level not a number", "RANGE_WEAPON:R_UZI:two", nullptr, std::nullopt, {}, 1},
        {"weapon level below one", "RANGE_WEAPON:R_UZI:0", nullptr, std::nullopt, {}, 1},
        {"weapon part missing", "RANGE_WEAPON:R_UZI", nullptr, std::nullopt, {}, 1},
        {"unknown ability in the list", "RANGE_WEAPON:R_UZI:2", "ABILITY:STEALTH:1;ABILITY:FLYING:1", uzi, {}, 1},
        {"ability level missing", nullptr, "ABILITY:SPEED_BONUS", std::nullopt, {}, 1},
        {"ability twice", nullptr, "ABILITY:SPEED_BONUS:1;ABILITY:SPEED_BONUS:2", std::nullopt, {}, 1},
        {"empty entry", nullptr, "ABILITY:STEALTH:1;", std::nullopt, {}, 1},
        {"both damaged", "x", "y", std::nullopt, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one store, so what the previous row saved has to go before a null field
        // can mean an absent key.
        prefs->DeleteKey(StoredKeys::RouletteBonusWeapon);
        prefs->DeleteKey(StoredKeys::RouletteBonusAbilities);
        // The value 3 differs from the fixture's level 4. A save during loading would therefore
        // show up below, and the later check can tell that the player's change did save.
        prefs->SetInt(StoredKeys::RouletteLastLevelChoosed, 3);
        prefs->SetInt(StoredKeys::Coins, 77);
        if (c.weapon != nullptr) {
            prefs->SetString(StoredKeys::RouletteBonusWeapon, c.weapon);
        }
        if (c.abilities != nullptr) {
            prefs->SetString(StoredKeys::RouletteBonusAbilities, c.abilities);
        }
        log.Clear();
        {
            RouletteBonusData bonuses = Load();
            EXPECT_EQ(bonuses.WeaponBonus, c.weaponRead);
            EXPECT_EQ(bonuses.AbilityBonusList, c.abilitiesRead);
            EXPECT_EQ(log.Errors({"Cant load "}), c.errors);
            // Nothing is rewritten by reading.
            EXPECT_EQ(prefs->HasKey(StoredKeys::RouletteBonusWeapon), c.weapon != nullptr);
            EXPECT_EQ(prefs->HasKey(StoredKeys::RouletteBonusAbilities), c.abilities != nullptr);
            if (c.weapon != nullptr) {
                EXPECT_EQ(prefs->GetString(StoredKeys::RouletteBonusWeapon), c.weapon);
            }
            if (c.abilities != nullptr) {
                EXPECT_EQ(prefs->GetString(StoredKeys::RouletteBonusAbilities), c.abilities);
            }
            EXPECT_EQ(prefs->GetInt(StoredKeys::RouletteLastLevelChoosed), 3);
            EXPECT_EQ(prefs->GetInt(StoredKeys::Coins), 77);

            // The player's next choice writes what the game holds, in the game's own form.
            bonuses.AddAbility(Ability(RouletteAbilityBonusType::MONEY_BONUS));
        }
        std::vector<RouletteAbilityBonus> expected = c.abilitiesRead;
        // No row stores MONEY_BONUS, so the choice is appended as a new entry at the end. For the
        // lower case row the list becomes STEALTH then MONEY_BONUS, both at level 1.
        expected.push_back(Ability(RouletteAbilityBonusType::MONEY_BONUS));
        EXPECT_EQ(prefs->GetString(StoredKeys::RouletteBonusAbilities), RouletteBonusData::AbilitiesText(expected));
        // Changing an ability also saves the weapon. In the "unknown weapon" row the key was
        // present but read as no bonus, so this save removes it.
        EXPECT_EQ(prefs->HasKey(StoredKeys::RouletteBonusWeapon), c.weaponRead.has_value());
        EXPECT_EQ(prefs->GetInt(StoredKeys::RouletteLastLevelChoosed), level);
        EXPECT_EQ(prefs->GetInt(StoredKeys::Coins), 77);
        RouletteBonusData reread = Load();
        EXPECT_EQ(reread.AbilityBonusList, expected);
        // The log has not been cleared since before the first load, so an equal count means that
        // the second load added no error.
        EXPECT_EQ(log.Errors({"Cant load "}), c.errors) << "the rewritten text reads cleanly";
    }
}

TEST_F(RouletteBonusDataTest, ASecondLiveRecordIsLogged) {
    // `first` has to stay alive while `second` is built, as the error depends on their lifetimes
    // overlapping. The count of 0 in between shows that a single record logs nothing.
    RouletteBonusData first = Load();
    EXPECT_EQ(log.Errors({"Can't be more than one instance of RouletteBonusData"}), 0);
    RouletteBonusData second = Load();
    EXPECT_EQ(log.Errors({"Can't be more than one instance of RouletteBonusData"}), 1);
}

}  // namespace
}  // namespace duskveil

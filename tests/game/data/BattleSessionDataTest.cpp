/*
 * Checks the values the game keeps for the level being played and how the hero's weapon is picked.
 * The fixture puts a catalogue of three weapons into GameSettings and builds GameData over the
 * same in-memory store. Tests then change session or progress values and look at the events
 * raised, or at the model WeaponName returns: a lent ranged weapon if the roulette bonus holds
 * one, else the catalogue entry at the stored index.
 */
#include "game/data/BattleSessionData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/data/PlayerDataFixture.h"

namespace duskveil {
namespace {

WeaponModel Weapon(WeaponNames name, WeaponType type, float cooldown) {
    WeaponModel weapon;
    weapon.itemName = name;
    weapon.weaponType = type;
    weapon.cooldown = cooldown;
    return weapon;
}

class BattleSessionDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The AK-47's 9 s differs from the 2 s of its roulette form, so a bonus wrongly answered
        // from the catalogue would show.
        PlayerDataContent content;
        content.Items.weapons = {Weapon(WeaponNames::WEAPON_KNIFE, WeaponType::MELEE, 0.6f),
                                 Weapon(WeaponNames::WEAPON_KATANA, WeaponType::MELEE, 0.5f),
                                 Weapon(WeaponNames::WEAPON_RANGE_AK47, WeaponType::RANGE, 9.0f)};
        // The settings come first because the catalogue GameData hands out is the one they own.
        world.CreateObject("settings").AddComponent<GameSettings>(store, std::move(content));
        data = std::make_unique<GameData>(store);
    }

    BattleSessionData& session() { return data->BattleSessionData; }
    UserGameProgressData& progress() { return data->UserGameProgressData; }

    // Members are destroyed in reverse order: `data` goes before the world with its settings, and
    // both go before the store and the preferences it refers to. Keep this order when adding
    // members.
    testing::LogCapture log;
    std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenInMemory();
    DataLoadSave store{*prefs};
    engine::World world;
    std::unique_ptr<GameData> data;
};

TEST_F(BattleSessionDataTest, StartLevelDataResetsInOrderAndRaisesOnlyRealChanges) {
    std::vector<std::string> events;
    session().OnKillsCountUpdate.Subscribe([&](int v) { events.push_back("kills " + std::to_string(v)); });
    session().OnTotalEnemiesCountUpdate.Subscribe(
        [&](int v) { events.push_back("total " + std::to_string(v)); });
    session().OnInsideAttackZonesCountUpdate.Subscribe(
        [&](int v) { events.push_back("inside " + std::to_string(v)); });

    session().SetStartLevelData(5);  // kills and zone count are already 0
    // The total goes from 0 to 5, so it is the one value that changes and the one event raised.
    EXPECT_EQ(events, std::vector<std::string>{"total 5"});

    events.clear();
    session().SetCurrentKills(3);
    session().SetInsideAttackZonesCount(2);
    // The same count again must add no event, or "kills 3" would appear twice below.
    session().SetCurrentKills(3);
    session().SetStartLevelData(4);
    // The whole vector is compared, so the order of the reset counts too: kills 3 to 0, then total
    // 5 to 4, then zones 2 to 0.
    EXPECT_EQ(events, (std::vector<std::string>{"kills 3", "inside 2", "kills 0", "total 4", "inside 0"}));
    EXPECT_EQ(session().TotalEnemiesCount(), 4);
}

TEST_F(BattleSessionDataTest, CoinsAndArrowRaiseOnlyWhenChanged) {
    int coinEvents = 0;
    int arrowEvents = 0;
    session().OnCoinsEarnedChanged.Subscribe([&](int) { ++coinEvents; });
    session().OnArrowAngleUpdate.Subscribe([&](float) { ++arrowEvents; });
    // 0 is already the starting value and raises nothing; of the two writes of 50 only the first
    // is a change, which leaves one event.
    session().SetCoinsEarned(0);
    session().SetCoinsEarned(50);
    session().SetCoinsEarned(50);
    session().SetArrowAngle(12.5f);
    session().SetArrowAngle(12.5f);
    EXPECT_EQ(coinEvents, 1);
    EXPECT_EQ(arrowEvents, 1);
    EXPECT_FLOAT_EQ(session().ArrowAngle(), 12.5f);
}

TEST_F(BattleSessionDataTest, WithoutABonusTheWeaponIsTheChosenCatalogueEntry) {
    // Addresses are compared: the session must return the catalogue's own entry, not an equal
    // copy.
    EXPECT_EQ(session().WeaponName(), &data->openableItems()->weapons[0]);
    progress().SetCurrentWeaponId(1);
    EXPECT_EQ(session().WeaponName(), &data->openableItems()->weapons[1]);
}

TEST_F(BattleSessionDataTest, AStoredWeaponIndexPastTheCatalogueUsesWeaponZero) {
    // This key holds the chosen weapon index. The fixture has entries 0 to 2, so 3 is the first
    // index past the end.
    prefs->SetInt("SelectedSkinId", 3);
    EXPECT_EQ(session().WeaponName(), &data->openableItems()->weapons[0]);
    EXPECT_EQ(log.Errors({"weapon 0"}), 1);
}

TEST_F(BattleSessionDataTest, ARouletteRangedBonusLendsItsWeaponWithTheBonusCooldown) {
    struct Case {
        HeroWeaponName bonus;
        WeaponNames weapon;
        float cooldown;
    };
    // A choice other than the default 0 lets the last check tell a return to the player's weapon
    // from a fall back to weapon zero.
    progress().SetCurrentWeaponId(1);
    for (const Case& c : {Case{HeroWeaponName::R_AK47, WeaponNames::WEAPON_RANGE_AK47, 2.0f},
                          Case{HeroWeaponName::R_UZI, WeaponNames::WEAPON_RANGE_UZI, 3.0f},
                          Case{HeroWeaponName::R_PISTOL, WeaponNames::WEAPON_RANGE_PISTOL, 5.0f}}) {
        SCOPED_TRACE(std::string(ToName(c.bonus)));
        // The bonus is written straight into the progress data with no notification, so WeaponName
        // has to look at it on each call. The Uzi and the pistol are not in this fixture's
        // catalogue, so their models cannot come from there.
        progress().RouletteBonusData.WeaponBonus = RouletteWeaponBonus{c.bonus, 1};
        const WeaponModel* weapon = session().WeaponName();
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(weapon->itemName, c.weapon);
        EXPECT_EQ(weapon->weaponType, WeaponType::RANGE);
        EXPECT_FLOAT_EQ(weapon->cooldown, c.cooldown);  // not the catalogue AK-47's 9 s
        EXPECT_EQ(weapon->PointsToOpen(), 0);
    }
    // A melee weapon in the bonus slot is not a lent weapon.
    progress().RouletteBonusData.WeaponBonus = RouletteWeaponBonus{HeroWeaponName::M_KATANA, 1};
    // The katana bonus is passed over and the chosen index 1 decides again.
    EXPECT_EQ(session().WeaponName(), &data->openableItems()->weapons[1]);
}

}  // namespace
}  // namespace duskveil

/*
 * Checks how records travel between structs and the JSON text kept in the preferences. Saver
 * writes a record under a key and Loader reads it back; the tests look at the raw text as well,
 * since its exact form is what stays stored.
 */
#include "game/data/DataLoadSave.h"

#include <gtest/gtest.h>

#include "game/data/PlayerDataFixture.h"
#include "game/data/WeaponSaveData.h"

namespace duskveil {
namespace {

class DataLoadSaveTest : public ::testing::Test {
  protected:
    // Declared before the store, which is built on a reference to it and must not outlive it.
    std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenInMemory();
    DataLoadSave store{*prefs};
    testing::LogCapture log;
};

TEST_F(DataLoadSaveTest, SaverWritesTheRecordAsCompactJsonInFieldOrder) {
    store.Saver("WEAPON_FIRE_AXE", WeaponSaveData{2, false});
    EXPECT_EQ(prefs->GetString("WEAPON_FIRE_AXE"), R"({"currentPoints":2,"isClaimed":false})");
    const auto back = store.Loader<WeaponSaveData>("WEAPON_FIRE_AXE");
    EXPECT_EQ(back.currentPoints, 2);
    EXPECT_FALSE(back.isClaimed);
}

TEST_F(DataLoadSaveTest, AbsentKeyGivesAFreshRecordWithoutComplaint) {
    const auto record = store.Loader<WeaponSaveData>("WEAPON_KATANA");
    EXPECT_EQ(record.currentPoints, 0);
    EXPECT_FALSE(record.isClaimed);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(DataLoadSaveTest, UnreadableTextGivesDefaultsWithAnErrorAndStaysUntilTheNextWrite) {
    // In turn: JSON cut off in the middle, an array where an object is needed, and text where a
    // number is needed.
    for (const char* bad : {"{\"currentPoints\":", "[1,2]", "{\"currentPoints\":\"three\"}"}) {
        SCOPED_TRACE(bad);
        // Cleared so that the single expected error is counted for this text alone.
        log.Clear();
        prefs->SetString("WEAPON_SPEAR", bad);
        const auto record = store.Loader<WeaponSaveData>("WEAPON_SPEAR");
        EXPECT_EQ(record.currentPoints, 0);
        EXPECT_FALSE(record.isClaimed);
        EXPECT_EQ(log.Errors({"WEAPON_SPEAR"}), 1);
        // Loading must not write: the broken text stays in place until something is saved under
        // the key.
        EXPECT_EQ(prefs->GetString("WEAPON_SPEAR"), bad);
    }
    store.Saver("WEAPON_SPEAR", WeaponSaveData{1, true});
    EXPECT_EQ(prefs->GetString("WEAPON_SPEAR"), R"({"currentPoints":1,"isClaimed":true})");
}

}  // namespace
}  // namespace duskveil

/*
 * Tests of owning, wearing, buying and giving away hero skins, with the shipped content as
 * catalogue and an in-memory store as the player's save. Setup loads the settings into a world; a
 * test then fills the store, calls `Load()` to build a progress record from it, and acts through
 * that record's skin data. Results are checked in the record and in the stored strings. Two
 * parameterised suites cover which skin is offered as a bonus and how damaged saves are read.
 * Stored values must be set before `Load()`, since the record takes them from the store at that
 * point.
 */
#include "game/data/ShopAndItems.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/data/GameSettings.h"
#include "game/data/PlayerDataFixture.h"
#include "game/data/StoredKeys.h"
#include "game/data/UserGameProgressData.h"

namespace duskveil {
namespace {

// The shipped catalogue: Basic 0, ... Cook 6, Cop 7, ... Wonderwoman 18.
class ShopAndItemsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto content = PlayerDataContent::Load(DUSKVEIL_CONTENT_DIR);
        // A fatal failure in `SetUp` makes gtest skip the test body, so tests can use `settings`
        // without checking it for null.
        ASSERT_TRUE(content.Ok()) << content.error;
        settings = &world.CreateObject("settings").AddComponent<GameSettings>(store, std::move(*content.value));
        settings->Init();
    }

    // A progress record loaded from what the store holds now.
    UserGameProgressData& Load() {
        // This replaces the record of an earlier `Load()`, so references obtained from that one
        // dangle afterwards. The new record is built before the old one is destroyed.
        progress = std::make_unique<UserGameProgressData>(store);
        progress->ShopAndItems.InitOnAwake();
        return *progress;
    }
    ShopAndItems& Skins() { return progress->ShopAndItems; }
    int Slot(HeroSkinName name) const { return settings->HeroSkins.SlotOf(name); }
    std::vector<HeroSkinName> Owned() const {
        std::vector<HeroSkinName> names;
        for (const BuyedSkinData& skin : progress->ShopAndItems.BuyedSkins) {
            names.push_back(skin.SkinName);
        }
        return names;
    }

    // Declared first so that it is built before the other members and destroyed after them. Error
    // counts in the tests therefore include lines logged during `SetUp`, not just those of the
    // skin code.
    testing::LogCapture log;
    std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenInMemory();
    DataLoadSave store{*prefs};
    engine::World world;
    // Points to the component created in `world`; the fixture does not delete it.
    GameSettings* settings = nullptr;
    std::unique_ptr<UserGameProgressData> progress;
};

TEST_F(ShopAndItemsTest, AFreshInstallOwnsAndWearsBasicAndPaysOneStepForACommonSkin) {
    Load();
    EXPECT_EQ(Owned(), std::vector<HeroSkinName>{HeroSkinName::Basic});
    EXPECT_EQ(Skins().CurrentSkin, HeroSkinName::Basic);
    EXPECT_EQ(Skins().CurrentSkinSlotId, 0);
    EXPECT_EQ(Skins().GetSkinPriceByRarity(HeroSkinRarity::Common), settings->CommonPriceStep);
    EXPECT_FALSE(prefs->HasKey(StoredKeys::BuyedSkins)) << "loading writes nothing";
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(ShopAndItemsTest, EachSkinBoughtWithCoinsRaisesItsRaritysPriceByOneStep) {
    prefs->SetInt(StoredKeys::Coins, 10000);
    UserGameProgressData& player = Load();
    const int step = settings->CommonPriceStep;
    ASSERT_TRUE(Skins().BuySkin(HeroSkinName::Pants, Slot(HeroSkinName::Pants), HeroSkinRarity::Common));
    ASSERT_TRUE(Skins().BuySkin(HeroSkinName::Suspenders, Slot(HeroSkinName::Suspenders), HeroSkinRarity::Common));
    // The price is the step times one more than the number already bought in that rarity. Pants
    // cost 1 step and Suspenders 2, so 3 steps are gone and the next common skin costs 3.
    EXPECT_EQ(player.PrefsCoins(), 10000 - step - 2 * step);
    EXPECT_EQ(Skins().GetSkinPriceByRarity(HeroSkinRarity::Common), 3 * step);
    EXPECT_EQ(Skins().GetSkinPriceByRarity(ShopItemRarity::RARE), settings->RarePriceStep) << "another rarity";

    // An owned skin takes no coins; too few coins buy nothing.
    EXPECT_FALSE(Skins().BuySkin(HeroSkinName::Pants, Slot(HeroSkinName::Pants), HeroSkinRarity::Common));
    // One coin less than the price of the third common skin, the closest balance that must still
    // be refused. The refusal has to leave it unchanged.
    player.SetPrefsCoins(3 * step - 1);
    EXPECT_FALSE(Skins().BuySkin(HeroSkinName::Swimsuit, Slot(HeroSkinName::Swimsuit), HeroSkinRarity::Common));
    EXPECT_EQ(player.PrefsCoins(), 3 * step - 1);

    // A video unlock adds the skin without coins and without a step.
    ASSERT_TRUE(Skins().AddOpenedSkin(HeroSkinName::Cook, Slot(HeroSkinName::Cook)));
    EXPECT_FALSE(Skins().AddOpenedSkin(HeroSkinName::Cook, Slot(HeroSkinName::Cook)));
    EXPECT_EQ(log.Errors({"Skin already have: Cook"}), 1);
    // Cook is a rare skin and is owned now, yet the rare price is still one step. The price
    // follows the count of skins bought with coins, which is stored under its own key, and not the
    // number owned.
    EXPECT_EQ(Skins().GetSkinPriceByRarity(HeroSkinRarity::Rare), settings->RarePriceStep);

    EXPECT_EQ(prefs->GetString(StoredKeys::BuyedSkins), "Basic:0;Pants:1;Suspenders:2;Cook:6");
    EXPECT_EQ(prefs->GetInt(StoredKeys::RarityCommonBuyedN), 2);
    EXPECT_EQ(prefs->GetInt(StoredKeys::RarityRareBuyedN), 0);
    // Buying or unlocking a skin does not put it on.
    EXPECT_EQ(prefs->GetString(StoredKeys::CurrentSkin), "Basic:0");

    // All of it reads back as it was.
    Load();
    // From here on `player` refers to the record that the reload destroyed, so the checks go
    // through `Skins()` and `Owned()`.
    EXPECT_EQ(Owned(), (std::vector<HeroSkinName>{HeroSkinName::Basic, HeroSkinName::Pants,
                                                  HeroSkinName::Suspenders, HeroSkinName::Cook}));
    EXPECT_EQ(Skins().CommonNum, 2);
}

// One row of the bonus offer table. `slot` is compared only when a skin is offered; rows without
// an offer put 0 there, which does not mean slot 0.
struct GiveawayCase {
    const char* name;
    int level;
    std::string owned;  // stored "BuyedSkins"
    std::optional<HeroSkinName> offered;
    int slot;
};

class Giveaway : public ShopAndItemsTest, public ::testing::WithParamInterface<GiveawayCase> {};

TEST_P(Giveaway, OffersTheFirstFreeSlotOpenAtTheLevel) {
    const GiveawayCase& c = GetParam();
    prefs->SetInt(StoredKeys::CurrentLevel, c.level);
    prefs->SetString(StoredKeys::BuyedSkins, c.owned);
    Load();
    const std::optional<BuyedSkinData> offer = Skins().GetFirstSkinForBonus();
    // This has to be an ASSERT: the block below dereferences `c.offered` on the strength of
    // `offer` being set.
    ASSERT_EQ(offer.has_value(), c.offered.has_value());
    if (offer) {
        EXPECT_EQ(offer->SkinName, *c.offered);
        EXPECT_EQ(offer->SlotId, c.slot);
        EXPECT_EQ(offer->rarity, RarityOfSlot(c.slot));
    }
}

// Each string fills one rarity page of six slots: 0 to 5, 6 to 11 and 12 to 17. The second and
// third begin with a semicolon so that they can be appended to the one before and still form a
// valid stored list.
const std::string kAllCommon = "Basic:0;Pants:1;Suspenders:2;Officeworker:3;Swimsuit:4;Football:5";
const std::string kAllRare = ";Cook:6;Cop:7;Lumberjack:8;Thief:9;Rocker:10;Gopnik:11";
const std::string kAllLegendary = ";Kimono:12;Disco:13;Batman:14;Flash:15;Spiderman:16;Superman:17";

// The rows sit on both sides of each limit. With the commons owned, level 30 offers nothing and
// level 31 offers slot 6; with the rares owned too, 60 offers nothing and 61 offers slot 12. The
// last row leaves just slot 18 free, and even level 99 does not offer it. Row names become part of
// the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, Giveaway,
    ::testing::Values(GiveawayCase{"FreshPlayerGetsTheFirstCommon", 10, "Basic:0", HeroSkinName::Pants, 1},
                      GiveawayCase{"AGapIsFilledFirst", 10, "Basic:0;Pants:1;Officeworker:3",
                                   HeroSkinName::Suspenders, 2},
                      GiveawayCase{"CommonsDoneAtLevel30", 30, kAllCommon, std::nullopt, 0},
                      GiveawayCase{"CommonsDoneAtLevel31", 31, kAllCommon, HeroSkinName::Cook, 6},
                      GiveawayCase{"RaresDoneAtLevel60", 60, kAllCommon + kAllRare, std::nullopt, 0},
                      GiveawayCase{"RaresDoneAtLevel61", 61, kAllCommon + kAllRare, HeroSkinName::Kimono, 12},
                      GiveawayCase{"TheSlotAfterTheLegendaryPageIsNeverGiven", 99,
                                   kAllCommon + kAllRare + kAllLegendary, std::nullopt, 0}),
    [](const ::testing::TestParamInfo<GiveawayCase>& info) { return std::string(info.param.name); });

// A damaged stored value is logged and read as its default; loading writes nothing, and the next
// change of the player's skins writes the cleaned-up form.
struct DamagedCase {
    const char* name;
    std::optional<std::string> buyed;    // stored "BuyedSkins", if any
    std::optional<std::string> current;  // stored "CurrentSkin", if any
    // Expected skins in the order of the stored list, not in slot order. The order matters because
    // the rewritten string is built from it.
    std::vector<HeroSkinName> owned;
    HeroSkinName worn;
    int errors;
};

class DamagedStore : public ShopAndItemsTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedStore, IsReadAsTheDefaultAndRewrittenOnlyByTheNextChange) {
    const DamagedCase& c = GetParam();
    // An empty optional leaves the key unset, which is a different case from storing an unreadable
    // string.
    if (c.buyed) {
        prefs->SetString(StoredKeys::BuyedSkins, *c.buyed);
    }
    if (c.current) {
        prefs->SetString(StoredKeys::CurrentSkin, *c.current);
    }
    prefs->SetInt(StoredKeys::Coins, 77);
    Load();
    EXPECT_EQ(Owned(), c.owned);
    EXPECT_EQ(Skins().CurrentSkin, c.worn);
    // The slot of the worn skin must match the skin that was chosen, also when a bad value fell
    // back to Basic.
    EXPECT_EQ(Skins().CurrentSkinSlotId, Slot(c.worn));
    EXPECT_EQ(log.Errors(), c.errors);

    // Nothing was written back, and nothing else was touched.
    EXPECT_EQ(prefs->HasKey(StoredKeys::BuyedSkins), c.buyed.has_value());
    if (c.buyed) {
        EXPECT_EQ(prefs->GetString(StoredKeys::BuyedSkins), *c.buyed);
    }
    if (c.current) {
        EXPECT_EQ(prefs->GetString(StoredKeys::CurrentSkin), *c.current);
    }
    // A skin count that the store lacks is not created by loading either.
    EXPECT_FALSE(prefs->HasKey(StoredKeys::RarityCommonBuyedN));
    EXPECT_EQ(prefs->GetInt(StoredKeys::Coins), 77);

    // The player wears Basic again: what is stored now is what was read.
    Skins().SetCurrentSkin(HeroSkinName::Basic, 0);
    // Wearing a skin saves the owned list together with the worn one, which is how the damaged
    // entries finally leave the store.
    EXPECT_EQ(prefs->GetString(StoredKeys::CurrentSkin), "Basic:0");
    std::string expected;
    for (HeroSkinName name : c.owned) {
        // Builds the list as a save should write it. For "Basic:0;Cop:7;Cop:x;Cook:6" the bad
        // entry is dropped and the result is "Basic:0;Cop:7;Cook:6".
        expected += (expected.empty() ? "" : ";") + ShopAndItems::Entry(name, Slot(name));
    }
    EXPECT_EQ(prefs->GetString(StoredKeys::BuyedSkins), expected);
}

// In the owned list a bad entry costs just itself, with one error, and Basic is what remains if
// nothing can be read. An entry whose slot disagrees with the catalogue is bad, as in "Cop:3" for
// a skin of slot 7, while a repeated entry is dropped without an error. The worn skin must name a
// skin with its slot and be in the owned list, otherwise Basic is worn. That is why "Cop:7" is
// refused when no owned list is stored.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStore,
    ::testing::Values(
        DamagedCase{"UnparseableOwnedList", "%%garbage%%", std::nullopt, {HeroSkinName::Basic}, HeroSkinName::Basic, 1},
        DamagedCase{"OneBadEntryAmongGoodOnes",
                    "Basic:0;Cop:7;Cop:x;Cook:6",
                    "Cook:6",
                    {HeroSkinName::Basic, HeroSkinName::Cop, HeroSkinName::Cook},
                    HeroSkinName::Cook,
                    1},
        DamagedCase{"ASkinInAnotherSlot", "Basic:0;Cop:3", std::nullopt, {HeroSkinName::Basic}, HeroSkinName::Basic, 1},
        DamagedCase{"TwoEntriesForOneSlotKeepTheFirst",
                    "Basic:0;Cop:7;Cop:7",
                    std::nullopt,
                    {HeroSkinName::Basic, HeroSkinName::Cop},
                    HeroSkinName::Basic,
                    0},
        DamagedCase{"NamesInOtherLetterCaseAreFine",
                    "basic:0;COP:7",
                    "cop:7",
                    {HeroSkinName::Basic, HeroSkinName::Cop},
                    HeroSkinName::Cop,
                    0},
        DamagedCase{"WornSkinNamesNoSkin", "Basic:0;Cop:7", "Pirate:3", {HeroSkinName::Basic, HeroSkinName::Cop},
                    HeroSkinName::Basic, 1},
        DamagedCase{"WornSkinWithoutASlot", "Basic:0;Cop:7", "Cop", {HeroSkinName::Basic, HeroSkinName::Cop},
                    HeroSkinName::Basic, 1},
        DamagedCase{"WornSkinNotOwned", "Basic:0", "Cop:7", {HeroSkinName::Basic}, HeroSkinName::Basic, 1},
        DamagedCase{"WornSkinWithNoOwnedList", std::nullopt, "Cop:7", {HeroSkinName::Basic}, HeroSkinName::Basic, 1}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace duskveil

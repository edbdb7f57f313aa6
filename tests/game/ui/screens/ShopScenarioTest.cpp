/*
 * Drives the skin and weapon shop through a running game and checks that purchases, video rewards,
 * page locks and swipes leave the screen, the store and the hero in agreement. The tests move by
 * simulated taps and then by fixed stretches of game time, because each tap sets off animations
 * that must end before the next check. Helpers open and close the shop in a known state, and the
 * checks compare three places: the progress data, the stored strings and the skin or weapon on the
 * hero. Coins must be set before the shop is opened, and videos are played by a fake ad service
 * that each test finishes by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "LevelLoopFixture.h"
#include "engine/ui/Label.h"
#include "game/data/HeroSkinsSettings.h"
#include "game/data/OpenableItems.h"
#include "game/gameplay/enemies/HeroSkinable.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/hero/WeaponContainer.h"
#include "game/services/RemoteConfig.h"
#include "game/ui/screens/FlyingPopupController.h"
#include "game/ui/screens/InGameController.h"
#include "game/ui/screens/LobbyController.h"
#include "game/ui/screens/LobbyViewTemplate.h"
#include "game/ui/screens/LockView.h"
#include "game/ui/screens/ShopController.h"
#include "game/ui/screens/ShopViewTemplate.h"

namespace duskveil {
namespace {

using testing::LevelLoopFixture;

constexpr std::string_view kBuy = ShopViewTemplate::BuyButtonName;
constexpr std::string_view kUnlock = ShopViewTemplate::UnlockButtonName;
constexpr std::string_view kBack = ShopViewTemplate::BackButtonName;
constexpr std::string_view kLock = ShopViewTemplate::LockPanelName;

// The shop opened from the lobby's button and played with taps; what it sells is read back from
// the stored preferences and from the hero in the level.
struct Shop : LevelLoopFixture {
    // The lobby offers the shop on every level.
    void SetUp() override {
        // Set ahead of the base SetUp so that the key is already in place while the fixture sets
        // itself up.
        RemoteConfig::SetDebugKey(ParamTestId::EveryNLevel, "1");
        LevelLoopFixture::SetUp();
    }
    // The key is set through a static call and would otherwise carry over into later tests.
    void TearDown() override { RemoteConfig::ClearDebugKeys(); }

    ShopController& ShopScreen() { return *Screen<ShopController>(); }
    UserGameProgressData& Progress() { return GameData::Current()->UserGameProgressData; }
    const HeroSkinsSettings& Catalogue() { return GameSettings::Current()->HeroSkins; }
    int CommonPrice() { return GameSettings::Current()->CommonPriceStep; }
    std::string Stored(std::string_view key) { return host->store().GetString(key); }
    // The default of -1 tells a key that was never written from a stored 0.
    int StoredInt(std::string_view key) { return host->store().GetInt(key, -1); }
    HeroController& Hero() { return *World().FindObjectOfType<HeroController>(); }
    std::string WornSkin() { return Hero().HeroSkin->initialSkin; }
    std::string Item(int index) { return "ShopItem_" + std::to_string(index); }

    // Coins are held both in the progress data and in the in-game screen's cash, so both are set
    // here to keep them equal.
    void SetCoins(int coins) {
        Progress().SetPrefsCoins(coins);
        Screen<InGameController>()->SetCash(coins);
    }
    // Fails unless the shop opens on the first page of skins, which the tests rely on when they
    // count pages. An ASSERT leaves only the function it stands in, so the helper has to return
    // void.
    void OpenShop() {
        Tap(LobbyViewTemplate::ShopButtonName);
        Run(0.8f);
        ASSERT_EQ(State(), GameState::Shop);
        ASSERT_TRUE(ShopScreen().IsActive());
        ASSERT_EQ(ShopScreen().CurrentTab(), ShopTab::Skins);
        ASSERT_EQ(ShopScreen().CurrentPage(), 0);
    }
    void CloseShop() {
        Tap(kBack);
        Run(1.0f);
        EXPECT_FALSE(ShopScreen().IsActive());
        EXPECT_EQ(State(), GameState::Shop) << "until the next touch starts the level";
        EXPECT_TRUE(Screen<LobbyController>()->IsShowed());
    }
    // The owned skin of the first page other than Basic, as "Name:slot".
    std::string GainedSkin() {
        // Slot 0 of the list is Basic, so with exactly two entries the second is the new one. Any
        // other count gives an empty string, which callers must rule out before they index entry
        // 1.
        const ShopAndItems& owned = Progress().ShopAndItems;
        return owned.BuyedSkins.size() == 2
                   ? ShopAndItems::Entry(owned.BuyedSkins[1].SkinName, owned.BuyedSkins[1].SlotId)
                   : "";
    }
    void ExpectTheHeroWears(const std::string& entry) {
        EXPECT_EQ(Stored(StoredKeys::CurrentSkin), entry);
        // Only the name is compared, with its colon kept so that a longer name cannot match:
        // "Pants:1" is cut to "Pants:". An entry without a colon is cut to nothing and fails.
        EXPECT_EQ(WornSkin() + ":", entry.substr(0, entry.find(':') + 1));
    }
    // Through the debriefing into the next level's lobby.
    void WinIntoTheNextLevel() {
        // Taken before the win, so that a load started during the debriefing still counts as the
        // one awaited.
        const int loadsBefore = loads;
        WinLevel();
        PassTheDebriefing();
        WaitForLoads(loadsBefore + 1);
    }
};

TEST_F(Shop, CoinsJustEnoughBuyASkinThatIsWornAtOnceAndAfterARestart) {
    LobbyController& lobby = *Screen<LobbyController>();
    EXPECT_FALSE(lobby.View()->IsAttentionShown()) << "no coins, nothing to buy";
    SetCoins(CommonPrice());
    // The lobby was already showing when the coins changed, so it is hidden and shown again before
    // the mark is expected.
    lobby.Hide();
    Run(0.6f);
    lobby.Show();
    Run(0.6f);
    EXPECT_TRUE(lobby.View()->IsAttentionShown()) << "the lobby points at the shop";
    OpenShop();
    EXPECT_TRUE(IsShown(kBuy)) << "the coins are exactly the common price";
    EXPECT_FALSE(IsShown(kUnlock));
    EXPECT_FALSE(IsShown(kLock)) << "the common page is always open";

    Tap(kBuy);
    Run(1.5f);  // the pager scrolls to the skin, which plays its unlock and is put on
    EXPECT_EQ(StoredCoins(), 0);
    EXPECT_EQ(Screen<InGameController>()->Cash(), 0);
    EXPECT_EQ(StoredInt(StoredKeys::RarityCommonBuyedN), 1);
    const std::string gained = GainedSkin();
    ASSERT_FALSE(gained.empty());
    // Which skin is gained is not fixed, so the test reads its slot and accepts any of the first
    // page's slots 1 to 5.
    const int slot = Progress().ShopAndItems.BuyedSkins[1].SlotId;
    EXPECT_GE(slot, 1);
    EXPECT_LE(slot, 5) << "a skin of the open page";
    EXPECT_EQ(Stored(StoredKeys::BuyedSkins), "Basic:0;" + gained);
    ExpectTheHeroWears(gained);
    // The price grows by one step per skin bought: one step with none bought, two steps after this
    // first purchase.
    EXPECT_EQ(Progress().ShopAndItems.GetSkinPriceByRarity(HeroSkinRarity::Common), 2 * CommonPrice());
    EXPECT_FALSE(IsShown(kBuy)) << "no coins left for the next, dearer skin";
    EXPECT_TRUE(IsShown(kUnlock));

    // Tapping a locked skin or the skin already worn changes nothing; the old one is put back on.
    const int locked = slot == 1 ? 2 : 1;
    // Only Basic and the gained skin are owned, so slot 1, or slot 2 when the gained skin sits in
    // slot 1, is sure to be locked and on the same page.
    Tap(Item(locked));
    Tap(Item(slot));
    Run(0.3f);
    ExpectTheHeroWears(gained);
    Tap(Item(0));
    Run(0.3f);
    ExpectTheHeroWears("Basic:0");
    Tap(Item(slot));
    Run(0.3f);
    ExpectTheHeroWears(gained);

    CloseShop();
    EXPECT_FALSE(lobby.View()->IsAttentionShown()) << "the next skin costs more than is left";
    EXPECT_EQ(WornSkin() + ":", gained.substr(0, gained.find(':') + 1)) << "the hero in the level";
    Restart();
    // Progress() and Hero() look up their objects on every call, so these checks read the
    // restarted game and not references kept from before.
    EXPECT_EQ(Progress().ShopAndItems.BuyedSkins.size(), 2u);
    EXPECT_EQ(StoredCoins(), 0);
    ExpectTheHeroWears(gained);
}

TEST_F(Shop, TooFewCoinsOfferTheVideoThatGivesASkinWithoutRaisingThePrice) {
    // One coin below the price, the other side of the limit that the test above meets exactly.
    SetCoins(CommonPrice() - 1);
    OpenShop();
    EXPECT_FALSE(IsShown(kBuy));
    ASSERT_TRUE(IsShown(kUnlock));

    Tap(kUnlock);  // no video yet
    EXPECT_TRUE(Screen<FlyingPopupController>()->IsShowing());
    EXPECT_TRUE(ads->shownPlacements.empty());
    EXPECT_TRUE(IsShown(kUnlock));

    ads->SetAvailable(true);
    Tap(kUnlock);
    Run(0.5f);
    ASSERT_TRUE(ads->IsShowing());
    EXPECT_EQ(ads->shownPlacements.back(), "ShopSkinUnlock");
    EXPECT_FALSE(IsShown(kUnlock)) << "no offer while the video plays";
    ads->FinishVideo(false);  // closed early: nothing given, the offer is back
    Run(0.5f);
    EXPECT_TRUE(IsShown(kUnlock));
    EXPECT_EQ(Progress().ShopAndItems.BuyedSkins.size(), 1u);

    ads->SetAvailable(true);  // the next video has loaded
    Tap(kUnlock);
    Run(0.5f);
    ASSERT_TRUE(ads->IsShowing());
    ads->FinishVideo(true);
    Run(1.5f);
    const std::string gained = GainedSkin();
    ASSERT_FALSE(gained.empty());
    EXPECT_EQ(Stored(StoredKeys::BuyedSkins), "Basic:0;" + gained);
    ExpectTheHeroWears(gained);
    EXPECT_EQ(StoredCoins(), CommonPrice() - 1) << "a video costs no coins";
    // The purchase count drives the price, so a skin given for a video must leave it at 0. A
    // missing key would read as -1 and fail.
    EXPECT_EQ(StoredInt(StoredKeys::RarityCommonBuyedN), 0);
    EXPECT_EQ(Progress().ShopAndItems.GetSkinPriceByRarity(HeroSkinRarity::Common), CommonPrice());
    EXPECT_TRUE(IsShown(kUnlock)) << "the offer comes back once the skin is put on";
}

// The rare page opens above its level: at that level it shows its lock with the first level it
// opens at, and neither offer; one level later it is open.
TEST_F(Shop, TheRarePageIsLockedUpToItsLevel) {
    const int rareLevel = GameSettings::Current()->UnlockRareLevel;
    // Enough for either page's price, so on the rare page only the lock can be what hides the buy
    // button.
    SetCoins(10 * CommonPrice());
    Controller()->DevGotoLevel(rareLevel);
    // The count is of all loads since the fixture started: the first level is 1, this jump 2 and
    // the later jump 3.
    WaitForLoads(2);
    OpenShop();
    Tap(ShopViewTemplate::ScrollRightName);
    Run(0.8f);
    EXPECT_EQ(ShopScreen().CurrentPage(), 1);
    ASSERT_TRUE(IsShown(kLock));
    // The page is still locked at rareLevel itself, so the label names the level after it: with a
    // setting of 10 it would say 11.
    EXPECT_EQ(ShopScreen().View()->lockView->lblDescription->text(),
              "Unlocks at level [FFC453]" + std::to_string(rareLevel + 1) + "[-]");
    EXPECT_FALSE(IsShown(kBuy));
    EXPECT_FALSE(IsShown(kUnlock));
    Tap(ShopViewTemplate::ScrollLeftName);
    Run(0.8f);
    EXPECT_FALSE(IsShown(kLock));
    EXPECT_TRUE(IsShown(kBuy));
    CloseShop();

    Controller()->DevGotoLevel(rareLevel + 1);
    WaitForLoads(3);
    OpenShop();
    Tap(ShopViewTemplate::ScrollRightName);
    Run(0.8f);
    EXPECT_FALSE(IsShown(kLock));
    EXPECT_TRUE(IsShown(kBuy)) << "a rare skin costs one rare step";
    Tap(kBuy);
    Run(1.5f);
    EXPECT_EQ(StoredCoins(), 10 * CommonPrice() - GameSettings::Current()->RarePriceStep);
    EXPECT_EQ(StoredInt(StoredKeys::RarityRareBuyedN), 1);
    ASSERT_EQ(Progress().ShopAndItems.BuyedSkins.size(), 2u);
    // Shows that the purchase came from the open page's rarity and not from the cheaper common
    // one.
    EXPECT_EQ(RarityOfSlot(Progress().ShopAndItems.BuyedSkins[1].SlotId), HeroSkinRarity::Rare);
}

TEST_F(Shop, AWeaponUnlockedForAVideoIsWieldedInTheNextLevel) {
    OpenShop();
    Tap(ShopViewTemplate::WeaponsTabName);
    Run(0.6f);
    ASSERT_EQ(ShopScreen().CurrentTab(), ShopTab::Weapons);
    EXPECT_FALSE(IsShown(kBuy)) << "weapons are not sold for coins";
    ASSERT_TRUE(IsShown(kUnlock));
    Tap(Item(1));  // locked: nothing
    EXPECT_EQ(Progress().CurrentWeaponId(), 0);

    ads->SetAvailable(true);
    Tap(kUnlock);
    Run(0.5f);
    ASSERT_TRUE(ads->IsShowing());
    EXPECT_EQ(ads->shownPlacements.back(), "ShopGetWeapon");
    ads->FinishVideo(true);
    Run(1.5f);
    // Id 0 is the weapon held at the start, so an unlocked one must be 1 or more. The id is also
    // the index into the weapons list below.
    const int weapon = Progress().CurrentWeaponId();
    ASSERT_GE(weapon, 1) << "the unlocked weapon is taken up";
    ASSERT_LE(weapon, 5);
    EXPECT_EQ(StoredInt(StoredKeys::SelectedWeapon), weapon);
    // Held by reference and read again after the next level has loaded, so the list must keep its
    // elements in place until then.
    const WeaponModel& model =
        GameData::Current()->openableItems()->weapons[static_cast<std::size_t>(weapon)];
    EXPECT_TRUE(model.IsClaimed());
    // Only the claimed flag is looked for, so the test does not depend on the other fields in the
    // stored text.
    EXPECT_NE(Stored(model.ItemName()).find("\"isClaimed\":true"), std::string::npos)
        << Stored(model.ItemName());

    CloseShop();
    WinIntoTheNextLevel();
    WeaponContainer& hands = *Hero().WeaponContainer;
    ASSERT_NE(hands.CurWeapon.Get(), nullptr);
    // Compares the objects themselves: the weapon in use must be the very model that the new
    // hero's container holds under that name.
    EXPECT_EQ(hands.CurWeapon.Get(), hands.Model(model.itemName)) << "the new weapon is in the hero's hand";
}

// The hero's body, when it falls, wears the skin the hero wore.
TEST_F(Shop, TheHerosBodyWearsTheWornSkin) {
    ShopAndItems& skins = Progress().ShopAndItems;
    const int slot = Catalogue().SlotOf(HeroSkinName::Cook);
    // The skin must be owned before it is made current. Both go straight into the progress data,
    // and the restart then lets the level dress the hero from it.
    ASSERT_TRUE(skins.AddOpenedSkin(HeroSkinName::Cook, slot));
    skins.SetCurrentSkin(HeroSkinName::Cook, slot);
    Restart();
    EXPECT_EQ(WornSkin(), "Cook") << "worn from the level's start";
    StartLevel();
    Hero().gameObject().GetComponent<Health>()->GetDamage(100000);
    Run(0.5f);
    int bodies = 0;
    for (HeroSkinableDeadPiece* piece : World().FindObjectsOfType<HeroSkinableDeadPiece>()) {
        // Inactive pieces may also be found, and only those showing in the level count.
        if (piece->gameObject().activeInHierarchy()) {
            ++bodies;
            EXPECT_EQ(piece->initialSkin, "Cook");
        }
    }
    // Without this the loop would pass with no body at all.
    EXPECT_GT(bodies, 0) << "the body lies in the level";
}

// The pager follows the finger: a long swipe turns the page, a short one snaps back, and neither
// picks the skin under the finger.
TEST_F(Shop, ASwipeTurnsThePageAndATapThatMovesSelectsNothing) {
    // Pants is owned but not worn, so a swipe mistaken for a tap would change the stored skin. A
    // locked skin would hide that mistake.
    Progress().ShopAndItems.AddOpenedSkin(HeroSkinName::Pants, Catalogue().SlotOf(HeroSkinName::Pants));
    OpenShop();
    const auto swipe = [this](std::string_view on, float dx) {
        glm::vec2 at;
        ASSERT_TRUE(testing::WidgetCentre(World(), on, &at));
        auto* input = World().GetService<engine::TouchInput>();
        input->PointerDown(4, at);
        Frames(1);
        // The drag is spread over ten frames, as a finger would move: a dx of -250 becomes steps
        // of -25. The same pointer id must be used from press to release.
        for (int step = 1; step <= 10; ++step) {
            input->PointerMove(4, at + glm::vec2(dx * static_cast<float>(step) / 10.0f, 0.0f));
            Frames(1);
        }
        input->PointerUp(4, at + glm::vec2(dx, 0.0f));
        Run(1.0f);
    };
    const std::string pants = Item(Catalogue().SlotOf(HeroSkinName::Pants));
    swipe(pants, 40.0f);
    EXPECT_EQ(ShopScreen().CurrentPage(), 0) << "a short drag snaps back";
    EXPECT_EQ(Stored(StoredKeys::CurrentSkin), "Basic:0") << "and a finger that moved selects nothing";
    // A finger moving left brings in the next page, and one moving right brings back the previous.
    swipe(pants, -250.0f);
    EXPECT_EQ(ShopScreen().CurrentPage(), 1);
    EXPECT_TRUE(IsShown(kLock));
    swipe(Item(7), 250.0f);  // over the lock panel
    EXPECT_EQ(ShopScreen().CurrentPage(), 0);
    EXPECT_FALSE(IsShown(kLock));
    // A still tap on the same skin does select it, which proves that the swipes left it alone
    // because they moved.
    Tap(pants);
    Run(0.3f);
    ExpectTheHeroWears("Pants:1");
}

}  // namespace
}  // namespace duskveil

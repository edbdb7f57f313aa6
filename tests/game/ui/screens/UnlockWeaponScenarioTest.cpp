#include <gtest/gtest.h>

#include <string>

#include "LevelLoopFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/data/IOpenableItem.h"
#include "game/data/OpenableItems.h"
#include "game/ui/screens/DebriefingController.h"
#include "game/ui/screens/DebriefingViewTemplate.h"
#include "game/ui/screens/FlyingPopupController.h"
#include "game/ui/screens/UnlockWeaponController.h"
#include "game/ui/screens/UnlockWeaponViewTemplate.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {
namespace {

using testing::LevelLoopFixture;

constexpr std::string_view kClaim = UnlockWeaponViewTemplate::ClaimButtonName;
constexpr std::string_view kFreeClaim = UnlockWeaponViewTemplate::FreeClaimButtonName;
constexpr std::string_view kAdd = UnlockWeaponViewTemplate::AddButtonName;
constexpr std::string_view kContinue = UnlockWeaponViewTemplate::ContinueButtonName;
constexpr const char* kStealthClaimed = R"({"currentPoints":3,"isClaimed":true})";

// The unlock screen after a won level, through the real game: the item's progress is read back
// from the store, the claimed weapon from the hero's hands.
struct WeaponUnlock : LevelLoopFixture {
    void SetUp() override {}

    UnlockWeaponController& Screen() { return *LevelLoopFixture::Screen<UnlockWeaponController>(); }
    UnlockWeaponView& View() { return *Screen().View(); }
    std::string Stored(std::string_view key) { return host->store().GetString(key); }
    std::string Percent() { return View().lblPercent->text(); }

    // A won level: the sequence opens the unlock screen and its bar has filled.
    void WinIntoUnlock() {
        WinLevel();
        Run(0.6f + 0.1f);
        ASSERT_TRUE(Screen().IsActive());
        Run(UnlockWeaponView::kFillDuration);
    }
    // The debriefing takes over; "No, thanks" leads to the next level in the lobby.
    void OnToTheNextLevel() {
        Run(0.6f);
        ASSERT_TRUE(LevelLoopFixture::Screen<DebriefingController>()->IsActive());
        Run(2.0f);
        const int before = loads;
        Tap(DebriefingViewTemplate::NoThanksButtonName);
        WaitForLoads(before + 1);
    }
};

TEST_F(WeaponUnlock, TheBoxGainsAPointPerWinAndIsClaimedForFreeOnceFull) {
    StartWith(nullptr);
    WinIntoUnlock();
    EXPECT_EQ(View().lblTitle->text(), "Stealth") << "abilities come before every weapon";
    EXPECT_EQ(View().sprWeapon->spriteName(), "ability_stealth");
    EXPECT_EQ(View().sprWeaponGray->spriteName(), "ability_stealth_gray");
    EXPECT_EQ(Percent(), "33%");
    EXPECT_EQ(Stored("ABILITY_STEALTH"), R"({"currentPoints":1,"isClaimed":false})");
    EXPECT_FALSE(IsShown(kFreeClaim));
    EXPECT_FALSE(IsShown(kAdd)) << "an ability gains no point for a video";
    Run(0.5f);
    EXPECT_FALSE(IsShown(kContinue));
    Run(0.6f);
    ASSERT_TRUE(IsShown(kContinue)) << "1 s after the fill";
    Tap(kContinue);
    OnToTheNextLevel();

    // Two points later (as after two more wins) the third fills the bar.
    host->store().SetString("ABILITY_STEALTH", R"({"currentPoints":2,"isClaimed":false})");
    Restart();
    WinIntoUnlock();
    EXPECT_EQ(Percent(), "100%");
    ASSERT_TRUE(IsShown(kFreeClaim));
    Run(3.0f);
    EXPECT_FALSE(IsShown(kContinue)) << "the free claim goes on by itself";
    Tap(kFreeClaim);
    EXPECT_EQ(Stored("ABILITY_STEALTH"), kStealthClaimed);
    OnToTheNextLevel();
}

// With the box claimed the weapons follow in catalogue order: the fire axe (3 points) after the
// knife a new player holds. One point per win, one more for a video, and the full bar is
// claimed for a video: the axe is in hand from then on, in this run and the next.
TEST_F(WeaponUnlock, AWeaponFillsOverWinsAndAVideoAndIsClaimedForAnother) {
    StartWith([](engine::Preferences& prefs) { prefs.SetString("ABILITY_STEALTH", kStealthClaimed); });
    WinIntoUnlock();
    EXPECT_EQ(View().lblTitle->text(), "Weapon");
    EXPECT_EQ(View().sprWeapon->spriteName(), "weapon_fire_axe");
    EXPECT_EQ(Percent(), "33%");
    EXPECT_EQ(View().lblValueAdd->text(), "33%") << "what one more point is worth";
    ASSERT_TRUE(IsShown(kAdd));
    EXPECT_TRUE(View().btnAdd->IsLoading()) << "no video yet";
    Tap(kAdd);
    EXPECT_TRUE(LevelLoopFixture::Screen<FlyingPopupController>()->IsShowing());
    EXPECT_TRUE(ads->shownPlacements.empty());
    Run(2.0f);
    EXPECT_FALSE(IsShown(kContinue));
    Run(0.6f);
    ASSERT_TRUE(IsShown(kContinue)) << "2.5 s after the fill";
    Tap(kContinue);
    EXPECT_EQ(Stored("WEAPON_FIRE_AXE"), R"({"currentPoints":1,"isClaimed":false})");
    OnToTheNextLevel();

    WinIntoUnlock();
    EXPECT_EQ(Percent(), "67%");
    ads->SetAvailable(true);
    EXPECT_FALSE(View().btnAdd->IsLoading());
    Tap(kAdd);
    Run(0.3f);
    ASSERT_TRUE(ads->IsShowing());
    EXPECT_EQ(ads->shownPlacements.back(), "WeaponAddProgress");
    EXPECT_FALSE(IsShown(kContinue));
    ads->FinishVideo(true);
    Run(UnlockWeaponView::kFillDuration + 0.3f);
    EXPECT_EQ(Percent(), "100%");
    EXPECT_EQ(Stored("WEAPON_FIRE_AXE"), R"({"currentPoints":3,"isClaimed":false})");
    ASSERT_TRUE(IsShown(kClaim)) << "a full bar turns the offer into the claim";
    EXPECT_FALSE(IsShown(kAdd));

    ads->SetAvailable(true);
    Tap(kClaim);
    Run(0.3f);
    ASSERT_TRUE(ads->IsShowing());
    EXPECT_EQ(ads->shownPlacements.back(), "LevelClaimWeapon");
    ads->FinishVideo(true);
    EXPECT_TRUE(View().sprClaimMark->gameObject().activeSelf());
    EXPECT_EQ(Stored("WEAPON_FIRE_AXE"), R"({"currentPoints":3,"isClaimed":true})");
    EXPECT_EQ(host->store().GetInt(StoredKeys::SelectedWeapon, 0), 1) << "its place in the catalogue";
    Run(1.5f);
    EXPECT_FALSE(LevelLoopFixture::Screen<DebriefingController>()->IsActive()) << "2 s of the claimed weapon";
    OnToTheNextLevel();
    EXPECT_EQ(GameData::Current()->BattleSessionData.WeaponName()->ItemName(), "WEAPON_FIRE_AXE");

    Restart();
    EXPECT_EQ(GameData::Current()->BattleSessionData.WeaponName()->ItemName(), "WEAPON_FIRE_AXE");
    WinIntoUnlock();
    EXPECT_EQ(View().sprWeapon->spriteName(), "weapon_hammer") << "the claimed axe is done with";
}

TEST_F(WeaponUnlock, WithEverythingUnlockedTheDebriefingComesAtOnce) {
    StartWith([](engine::Preferences& prefs) {
        prefs.SetString("ABILITY_STEALTH", kStealthClaimed);
        for (std::size_t i = 1; i < EnumCount<WeaponNames>(); ++i) {
            prefs.SetString(ToName(static_cast<WeaponNames>(i)), R"({"currentPoints":99,"isClaimed":true})");
        }
    });
    WinLevel();
    Run(0.6f + 0.1f);
    EXPECT_FALSE(Screen().IsActive());
    EXPECT_TRUE(LevelLoopFixture::Screen<DebriefingController>()->IsActive());
}

}  // namespace
}  // namespace duskveil

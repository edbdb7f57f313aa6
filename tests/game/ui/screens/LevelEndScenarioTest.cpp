/*
 * Wins the first level of a fresh game and checks four ways through the debriefing: a watched
 * video, the plain reward, a video closed early and a video that first fails to show. The tests
 * tap buttons by name and step frames of a sixtieth of a second, so every wait is game time. The
 * fixture's ads object plays the video provider and finishes or fails a video on demand. All four
 * tests share one closing check of stored, flown and shown coins.
 */
#include <gtest/gtest.h>

#include "LevelLoopFixture.h"
#include "engine/ui/Label.h"
#include "game/ui/screens/DebriefingController.h"
#include "game/ui/screens/DebriefingViewTemplate.h"
#include "game/ui/screens/FlyingCoinsController.h"
#include "game/ui/screens/FlyingPopupController.h"
#include "game/ui/screens/InGameController.h"
#include "game/ui/screens/IncreaseCounter.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {
namespace {

using testing::LevelLoopFixture;

constexpr std::string_view kClaim = DebriefingViewTemplate::ClaimButtonName;
constexpr std::string_view kNoThanks = DebriefingViewTemplate::NoThanksButtonName;

// A won level through the debriefing: the level-end sequence opens it, its buttons pay the
// level's coins into the stored balance, coins fly into the coin bar and the next level waits in
// the lobby.
struct Debriefing : LevelLoopFixture {
    int coinsFlown = 0;

    void WinIntoDebriefing() {
        Screen<FlyingCoinsController>()->EventCoinCollect.Subscribe([this] { ++coinsFlown; });
        WinLevel();
        // 1.15 s is 69 frames. The first 0.6 s pass before the debriefing opens, so a test takes
        // over about 0.55 s into the debriefing's own clock.
        Run(0.6f + 0.55f);  // the sequence starts, the view has faded in
        ASSERT_TRUE(Screen<DebriefingController>()->IsActive());
        ASSERT_TRUE(IsShown(kClaim));
    }
    DebriefingView& View() { return *Screen<DebriefingController>()->View(); }
    int Multiplier() { return View().counter->Factor(); }
    UIButtonTrigger& ClaimButton() { return *View().btnClaim; }

    // The coins fly, are paid, and the next level loads into the lobby.
    void ExpectNextLevelInTheLobby(int paid) {
        const int loadsBefore = loads;
        // The count runs since launch, where the first level already made it 1, so the target is
        // relative to the count on entry.
        WaitForLoads(loadsBefore + 1);
        EXPECT_EQ(StoredCoins(), paid);
        // One flown coin stands for five paid ones: a payment of 50 needs 10 coin events.
        EXPECT_EQ(coinsFlown, paid / 5);
        EXPECT_EQ(Screen<InGameController>()->Cash(), paid);
        EXPECT_EQ(State(), GameState::StartMenu);
        // A fresh store reads level 1 and one win makes it 2, so this check fits only the first
        // win of a test.
        EXPECT_EQ(StoredLevel(), 2);
        EXPECT_EQ(GameData::Current()->BattleSessionData.CoinsEarned(), 0);
        EXPECT_FALSE(Screen<DebriefingController>()->IsActive());
    }
};

TEST_F(Debriefing, ClaimingTheMultiplierForAVideoPaysTheRewardTimesTheMultiplier) {
    ads->SetAvailable(true);
    WinIntoDebriefing();
    EXPECT_FALSE(ClaimButton().IsLoading()) << "a video is ready";
    EXPECT_EQ(View().Reward(), LevelReward());
    const int factor = Multiplier();
    ASSERT_EQ(factor, 5) << "the multiplier stays at its top for the first moments";
    Tap(kClaim);
    Run(0.3f);
    ASSERT_TRUE(ads->IsShowing());
    EXPECT_EQ(ads->shownPlacements.back(), "LevelCompletedCoins");
    EXPECT_FALSE(IsShown(kClaim)) << "no buttons while the video plays";
    // This is about 3.4 s after opening, past the 2 s when no-thanks is due and the 1.5 s when x5
    // would drop to x4.
    Run(2.5f);
    EXPECT_FALSE(IsShown(kNoThanks)) << "the no-thanks button does not come up under the video";
    EXPECT_EQ(Multiplier(), factor) << "the claimed multiplier stays on screen";

    ads->FinishVideo(true);
    EXPECT_EQ(View().Reward(), LevelReward() * factor);
    EXPECT_EQ(GameData::Current()->BattleSessionData.CoinsEarned(), LevelReward() * factor);
    ExpectNextLevelInTheLobby(LevelReward() * factor);
    WinLevel();  // the next level plays and can be won: its guards joined the engine
}

TEST_F(Debriefing, NoThanksComesUpAfterTwoSecondsAndPaysTheReward) {
    WinIntoDebriefing();
    EXPECT_TRUE(ClaimButton().IsLoading()) << "no video yet: the claim button spins";
    // Time since opening: 0.55 s on entry, 1.55 s after this wait (x4), then 2.15 s (no-thanks is
    // up), 5.45 s (still x1) and 5.95 s (x0).
    Run(1.0f);
    EXPECT_EQ(Multiplier(), 4) << "x5, then x4 after 1.5 s";
    EXPECT_FALSE(IsShown(kNoThanks));
    Run(0.6f);
    EXPECT_TRUE(IsShown(kNoThanks)) << "2 s after the debriefing opened";
    Run(3.3f);
    EXPECT_EQ(Multiplier(), 1);
    Run(0.5f);
    EXPECT_EQ(Multiplier(), 0) << "x0 after 5.5 s";
    EXPECT_FALSE(IsShown(kClaim)) << "at x0 there is nothing left to claim";
    Tap(kNoThanks);
    ExpectNextLevelInTheLobby(LevelReward());
}

TEST_F(Debriefing, WithoutAVideoClaimShowsTheToastUntilOneArrives) {
    WinIntoDebriefing();
    Tap(kClaim);
    FlyingPopupController* toast = Screen<FlyingPopupController>();
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_EQ(toast->View()->description->text(), "Video not ready yet");
    EXPECT_TRUE(IsShown(kClaim)) << "the screen stays as it was";
    EXPECT_TRUE(ads->shownPlacements.empty());
    Run(2.0f);
    EXPECT_FALSE(toast->IsShowing()) << "the toast goes by itself";
    EXPECT_EQ(StoredCoins(), 0);

    ads->SetAvailable(true);
    EXPECT_FALSE(ClaimButton().IsLoading()) << "the video icon is back";
    Tap(kClaim);
    Run(0.3f);
    ASSERT_TRUE(ads->IsShowing());
    // An unfinished video still moves the game on, but with the plain reward instead of the
    // multiplied one.
    ads->FinishVideo(false);  // closed before the reward
    ExpectNextLevelInTheLobby(LevelReward());
}

TEST_F(Debriefing, AVideoThatFailsToShowPutsTheOfferBack) {
    ads->SetAvailable(true);
    WinIntoDebriefing();
    Tap(kClaim);
    Run(0.3f);
    ASSERT_TRUE(ads->IsShowing());
    ads->FailShow(520, "");
    // Only about 1.2 s have passed since opening, so no-thanks is back through the failure and not
    // through its 2 s delay.
    Run(0.3f);
    EXPECT_TRUE(IsShown(kClaim));
    EXPECT_TRUE(IsShown(kNoThanks));
    EXPECT_TRUE(Screen<FlyingPopupController>()->IsShowing());
    EXPECT_FALSE(Screen<DebriefingController>()->IsCollecting()) << "nothing was paid yet";
    EXPECT_EQ(State(), GameState::LevelCompleted);

    Tap(kClaim);
    Run(0.3f);
    ASSERT_TRUE(ads->IsShowing()) << "the offer works again";
    ads->FinishVideo(true);
    // The argument is worked out before the call, while the debriefing is still up with the
    // claimed multiplier.
    ExpectNextLevelInTheLobby(LevelReward() * Multiplier());
}

}  // namespace
}  // namespace duskveil

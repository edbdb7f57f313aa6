/*
 * Plays a lost level through the fail screen, with a scripted ad service standing in for videos.
 * The player either skips the level by watching a video to its reward, which stores the next
 * level, or replays the same one. Each test loses the level first, taps a button, decides how the
 * video ends and then checks the game state, the stored level and which buttons show. Time moves
 * only through Run and WaitForLoads, so the delays are exact.
 */
#include <gtest/gtest.h>

#include "LevelLoopFixture.h"
#include "game/ui/screens/FailController.h"
#include "game/ui/screens/FailViewTemplate.h"
#include "game/ui/screens/FlyingPopupController.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {
namespace {

using testing::LevelLoopFixture;

constexpr std::string_view kSkip = FailViewTemplate::SkipLevelButtonName;
constexpr std::string_view kTryAgain = FailViewTemplate::NoThanksButtonName;

// A lost level through the fail screen: skip it for a video, or play it again.
struct FailScreen : LevelLoopFixture {
    // An ASSERT that fails in here ends this helper alone, not the test that called it.
    void LoseIntoFailScreen() {
        LoseLevel();
        Run(0.55f);
        ASSERT_TRUE(Screen<FailController>()->IsActive());
        ASSERT_TRUE(IsShown(kSkip));
    }
    UIButtonTrigger& SkipButton() { return *Screen<FailController>()->View()->btnSkipLevel; }
};

TEST_F(FailScreen, SkippingForAVideoStoresTheNextLevelAndLoadsIt) {
    // Set before the loss, so the skip button comes up ready and not spinning.
    ads->SetAvailable(true);
    LoseIntoFailScreen();
    EXPECT_FALSE(SkipButton().IsLoading());
    Tap(kSkip);
    Run(0.3f);
    ASSERT_TRUE(ads->IsShowing());
    EXPECT_EQ(ads->shownPlacements.back(), "LevelFailedSkip");
    EXPECT_FALSE(IsShown(kSkip));
    Run(2.5f);
    EXPECT_FALSE(IsShown(kTryAgain)) << "the other button does not come up under the video";

    // The reward is what counts as passing: level 1 becomes the last completed one and 2 is stored
    // before any loading starts.
    ads->FinishVideo(true);
    EXPECT_EQ(StoredLevel(), 2);
    EXPECT_EQ(GameData::Current()->UserGameProgressData.LastCompletedLevel, 1);
    WaitForLoads(2);
    EXPECT_EQ(StoredLevel(), 2);
    EXPECT_FALSE(Screen<FailController>()->IsActive());
    StartLevel();  // the next level plays from its lobby
}

TEST_F(FailScreen, TryAgainComesUpAfterTwoAndAHalfSecondsAndReplaysTheLevel) {
    LoseIntoFailScreen();
    EXPECT_TRUE(SkipButton().IsLoading()) << "no video yet: the skip button spins";
    Run(1.5f);
    EXPECT_FALSE(IsShown(kTryAgain)) << "only the skip button at first";
    // With the 0.55 s run inside LoseIntoFailScreen, 2.05 s have passed at the check above and
    // 2.65 s after this step, so the button appears in between.
    Run(0.6f);
    ASSERT_TRUE(IsShown(kTryAgain));
    Tap(kTryAgain);
    EXPECT_EQ(State(), GameState::LevelReplay);
    WaitForLoads(2);
    EXPECT_EQ(StoredLevel(), 1);
    EXPECT_FALSE(Screen<FailController>()->IsActive());
    StartLevel();
}

TEST_F(FailScreen, WithoutAVideoSkipShowsTheToastAndChangesNothing) {
    LoseIntoFailScreen();
    Tap(kSkip);
    EXPECT_TRUE(Screen<FlyingPopupController>()->IsShowing());
    EXPECT_TRUE(IsShown(kSkip));
    EXPECT_EQ(State(), GameState::LevelFailed);
    // The button hears of the new video while the screen is open; no frame is needed for it to
    // stop spinning.
    ads->SetAvailable(true);
    EXPECT_FALSE(SkipButton().IsLoading());
}

// A video closed without its reward replays the level, as declining does; one that never
// played puts the screen back.
TEST_F(FailScreen, AVideoWithoutItsRewardReplaysAndOneThatFailsToShowPutsTheScreenBack) {
    ads->SetAvailable(true);
    LoseIntoFailScreen();
    Tap(kSkip);
    Run(0.3f);
    ads->FailShow(509, "No ads to show");
    Run(0.3f);
    EXPECT_TRUE(IsShown(kSkip));
    // About 1.15 s have run since the loss, less than the usual wait, so a failed show brings this
    // button up early and the player is not left without a choice.
    EXPECT_TRUE(IsShown(kTryAgain));
    EXPECT_EQ(State(), GameState::LevelFailed);
    EXPECT_EQ(StoredLevel(), 1);

    Tap(kSkip);
    Run(0.3f);
    ASSERT_TRUE(ads->IsShowing());
    ads->FinishVideo(false);
    EXPECT_EQ(State(), GameState::LevelReplay);
    WaitForLoads(2);
    EXPECT_EQ(StoredLevel(), 1);
}

}  // namespace
}  // namespace duskveil

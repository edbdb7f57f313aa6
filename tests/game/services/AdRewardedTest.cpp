/*
 * Plays rewarded videos against a hand-driven SDK, in which the test itself decides when a video
 * is available and how it ends. SetUp starts an AdWrapper in a world and hooks callbacks onto its
 * AdRewarded that write their names into one list, so a test can check both which ran and in what
 * order. Show only asks for a video; frames must pass, through Settle, before the request reaches
 * the SDK and the test can finish or fail it.
 */
#include "game/services/AdRewarded.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/ManualRewardedVideoSdk.h"
#include "engine/core/World.h"
#include "game/data/PlayerDataFixture.h"
#include "game/services/AdWrapper.h"

namespace duskveil {
namespace {

class AdRewardedTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AdWrapperSettings settings;
        settings.debugLog = true;
        // The two keys differ so that a test can tell which one was handed to the SDK.
        settings.androidKey = "release-key";
        settings.debugAndroidKey = "1a2b3c4d";
        world.CreateObject("AdWrapper").AddComponent<AdWrapper>(sdk, settings);
        // One frame runs before the rewarded ad is asked for, so that the wrapper has had its
        // start.
        world.Frame(1.0f / 60.0f);
        ad = AdWrapper::Rewarded();
        ASSERT_NE(ad, nullptr);
        ad->OnSuccess([this] { calls.push_back("success"); })
            .OnFailure([this] { calls.push_back("failure"); })
            .OnClosed([this] { calls.push_back("closed"); });
    }

    // Frames enough for the delayed request to reach the network.
    void Settle() {
        // Twelve frames at 1/60 make 0.2 seconds, which has to stay longer than the request's
        // delay.
        for (int i = 0; i < 12; ++i) {
            world.Frame(1.0f / 60.0f);
        }
    }

    testing::LogCapture log;
    // Declared before the world and therefore destroyed after it, so it outlives the AdWrapper it
    // was given to.
    engine::ads::ManualRewardedVideoSdk sdk;
    engine::World world;
    AdRewarded* ad = nullptr;
    std::vector<std::string> calls;
};

TEST_F(AdRewardedTest, StartsTheNetworkWithTheReleaseKeyAndNeverLogsTheAdvertiserId) {
    EXPECT_EQ(sdk.appKey, "release-key");
    EXPECT_TRUE(sdk.clientSideCallbacks);
    EXPECT_TRUE(sdk.integrationValidated);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, {"[AdWrapper] Advertiser Id : received"}), 1);
    // Searches for the id's actual value, so it would catch the id inside any info line, not just
    // the wrapper's own.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, {sdk.AdvertiserId()}), 0);
}

TEST_F(AdRewardedTest, ARewardBeforeTheCloseIsSuccessAndACloseWithoutOneIsFailure) {
    sdk.SetAvailable(true);
    ad->Show(AdPlacement::LevelCompletedCoins);
    Settle();
    ASSERT_TRUE(sdk.IsShowing());
    EXPECT_EQ(sdk.shownPlacements.back(), "LevelCompletedCoins");
    sdk.FinishVideo(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"success", "closed"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, {"Rewarded show on LevelCompletedCoins."}), 1);

    calls.clear();
    sdk.SetAvailable(true);
    // Success and failure are set again because the first video used them up; OnClosed is left out
    // on purpose, to show that it does not run a second time.
    ad->OnSuccess([this] { calls.push_back("success"); }).OnFailure([this] { calls.push_back("failure"); });
    ad->Show(AdPlacement::LevelFailedSkip);
    Settle();
    sdk.FinishVideo(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"failure"}));  // the closed callback was used up
    EXPECT_FALSE(ad->ShowFailed()) << "the video played; it was closed early";
}

TEST_F(AdRewardedTest, ASecondOnSuccessReplacesTheFirst) {
    sdk.SetAvailable(true);
    ad->OnSuccess([this] { calls.push_back("second"); });
    ad->Show(AdPlacement::ShopGetWeapon);
    Settle();
    sdk.FinishVideo(true);
    // The closed callback is still the one from SetUp: replacing one callback leaves the others in
    // place.
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "closed"}));
}

TEST_F(AdRewardedTest, OnReadySetWhileAVideoIsAvailableWaitsForTheNextReport) {
    sdk.SetAvailable(true);
    int ready = 0;
    ad->OnReady([&ready] { ++ready; });
    EXPECT_EQ(ready, 0);
    sdk.SetAvailable(false);
    EXPECT_EQ(ready, 0);
    sdk.SetAvailable(true);
    // The repeated report must not run the callback again, so the count stays at 1.
    sdk.SetAvailable(true);
    EXPECT_EQ(ready, 1);
}

TEST_F(AdRewardedTest, AVideoGoneBeforeTheRequestFailsAndClosesSoNoScreenWaits) {
    sdk.SetAvailable(true);
    ad->Show(AdPlacement::RouletteReroll);
    // Availability is withdrawn after Show but before the delayed request, the gap in which a
    // waiting screen could otherwise hang.
    sdk.SetAvailable(false);
    Settle();
    EXPECT_TRUE(sdk.shownPlacements.empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"failure", "closed"}));
    EXPECT_TRUE(ad->ShowFailed());
    EXPECT_EQ(log.Count(engine::LogLevel::Info, {"Rewarded not ready yet."}), 1);
}

TEST_F(AdRewardedTest, AFailedShowRunsTheFailureThenTheClosedCallback) {
    sdk.SetAvailable(true);
    // Shown without a placement, which the SDK receives as "Unnamed".
    ad->Show();
    Settle();
    // The empty description is replaced by "No Description" in the log line checked below.
    sdk.FailShow(520, "");
    EXPECT_EQ(calls, (std::vector<std::string>{"failure", "closed"}));
    EXPECT_TRUE(ad->ShowFailed());
    EXPECT_EQ(log.Count(engine::LogLevel::Info, {"Rewarded show Failed. Code: 520, Desc: No Description"}),
              1);
    EXPECT_EQ(sdk.shownPlacements.back(), "Unnamed");
}

}  // namespace
}  // namespace duskveil

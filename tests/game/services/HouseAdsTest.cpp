/*
 * Runs the house rewarded-video provider behind the game's ad wrapper and checks the path from
 * waiting for a video, through showing it, to the callbacks the game receives. The HouseAds struct
 * owns the whole setup and records callbacks in the order they arrive. A test waits for readiness,
 * shows the video, steps frames, and then compares the recorded calls, the provider's state and
 * the captured log. Nothing sleeps: seconds are turned into frames of one sixtieth, so long delays
 * pass quickly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ads/HouseRewardedVideoSdk.h"
#include "engine/ads/HouseVideoOverlay.h"
#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Screen.h"
#include "game/data/PlayerDataFixture.h"
#include "game/services/AdWrapper.h"

namespace duskveil {
namespace {

using engine::ads::HouseVideoMode;

constexpr float kFrame = 1.0f / 60.0f;

// The four times are all different, so a measured wait tells which of them was used: about 2
// seconds before the first video and about 3 before the next.
engine::ads::HouseVideoSettings Settings(HouseVideoMode mode) {
    engine::ads::HouseVideoSettings settings;
    settings.mode = mode;
    settings.firstVideoDelay = 2.0f;
    settings.nextVideoDelay = 3.0f;
    settings.videoSeconds = 4.0f;
    settings.closeDelay = 1.0f;
    return settings;
}

// The house provider behind the game's rewarded video, in a world with the touch screen and the
// video's overlay, as the game host sets them up.
struct HouseAds {
    // The screen, the touch input and the overlay are in the world before the wrapper is added.
    // One frame then runs before the rewarded ad is fetched, so every test starts a frame into the
    // first delay.
    explicit HouseAds(HouseVideoMode mode) : sdk(Settings(mode)) {
        world.AddService<engine::Screen>(414, 896);
        input = &world.AddService<engine::TouchInput>();
        overlay = &world.AddService<engine::ads::HouseVideoOverlay>(sdk, nullptr);
        AdWrapperSettings settings;
        settings.debugLog = true;
        settings.androidKey = "d5c8a31e";
        world.CreateObject("AdWrapper").AddComponent<AdWrapper>(sdk, settings);
        world.Frame(kFrame);
        ad = AdWrapper::Rewarded();
    }

    // Steps whole frames until the given time is covered, so Run(0.2f) is about 12 frames. Adding
    // up floats can cost one frame more, so callers should leave some slack instead of counting on
    // an exact number.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            world.Frame(kFrame);
        }
    }
    // Waits up to `limit` seconds for a video; the seconds it took, or nullopt.
    std::optional<float> WaitReady(float limit) {
        // Readiness is asked before the frame is stepped, so a video that is already there returns
        // 0 and no time passes.
        for (float t = 0.0f; t < limit; t += kFrame) {
            if (ad->IsReady()) {
                return t;
            }
            world.Frame(kFrame);
        }
        return std::nullopt;
    }
    // The callbacks are registered before the ad is shown, because a failing show may report at
    // once. They capture this, so the struct must stay where it is while a callback can still
    // come.
    void Show() {
        ad->OnSuccess([this] { calls.push_back("success"); })
            .OnFailure([this] { calls.push_back("failure"); })
            .OnClosed([this] { calls.push_back("closed"); });
        ad->Show(AdPlacement::LevelCompletedCoins);
    }
    // A finger down and up on the overlay's close button.
    void TapClose() {
        // The size given here must match the Screen set up in the constructor, or the tap lands
        // beside the button. Down and up arrive before the next frame; the three frames after them
        // give the overlay time to react.
        const engine::UiRect r = engine::ads::HouseVideoOverlay::CloseButtonRect({414.0f, 896.0f});
        const glm::vec2 at{r.x + r.width / 2, r.y + r.height / 2};
        input->PointerDown(5, at);
        input->PointerUp(5, at);
        Run(3 * kFrame);
    }

    // The order of these members matters. The log comes first, so it also captures the setup, and
    // the provider comes before the world, so the overlay and the wrapper built on it are
    // destroyed before it is.
    testing::LogCapture log;
    engine::ads::HouseRewardedVideoSdk sdk;
    engine::World world;
    engine::TouchInput* input = nullptr;
    engine::ads::HouseVideoOverlay* overlay = nullptr;
    AdRewarded* ad = nullptr;
    std::vector<std::string> calls;
};

TEST(HouseAds, AVideoIsReadyAfterTheDelayAndAgainAfterEachVideo) {
    HouseAds ads(HouseVideoMode::Normal);
    int readyCalls = 0;
    ads.ad->OnReady([&] { ++readyCalls; });
    const auto first = ads.WaitReady(10.0f);
    ASSERT_TRUE(first.has_value());
    // The constructor has already used one frame of the delay, so the measured time is a little
    // under 2 seconds, which the tolerance allows for.
    EXPECT_NEAR(*first, 2.0f, 0.1f);
    EXPECT_EQ(readyCalls, 1);

    ads.Show();
    ads.Run(0.2f);
    EXPECT_TRUE(ads.sdk.IsShowing());
    EXPECT_FALSE(ads.ad->IsReady()) << "no second video while one plays";
    // Together with the 0.2 seconds above this makes 5.2, enough for the 4 seconds of video and
    // the 1 second of close delay.
    ads.Run(4.0f + 1.0f);
    EXPECT_FALSE(ads.sdk.IsShowing()) << "a finished video closes by itself";
    const auto next = ads.WaitReady(10.0f);
    ASSERT_TRUE(next.has_value());
    // The time already run may include a little of the next delay, so the tolerance is wider than
    // for the first video.
    EXPECT_NEAR(*next, 3.0f, 0.2f);
    // One line for each of the two videos; the capture has been running since the setup.
    EXPECT_EQ(ads.log.Count(engine::LogLevel::Info,
                            {"[AdWrapper] Rewarded Availability is Changed, IsReady = True"}),
              2);
}

// Every branch an offer can meet, each ending in exactly one of success and failure, then closed.
struct ShowCase {
    const char* name;
    HouseVideoMode mode;
    bool closeEarly;
    std::vector<std::string> calls;
    // This may be only the fixed part of a line, as with "[HouseAds] Closed after".
    const char* logLine;
};

class HouseAdsShow : public ::testing::TestWithParam<ShowCase> {};

TEST_P(HouseAdsShow, EndsInOneCallbackAndThenTheClose) {
    const ShowCase& c = GetParam();
    HouseAds ads(c.mode);
    // The result is left unused on purpose: in the NeverReady case the wait runs out after 5
    // seconds, and showing the ad anyway is what that case is about.
    ads.WaitReady(5.0f);
    ads.Show();
    // After one second a normal video of 4 seconds is still open, so a tap now counts as closing
    // early.
    ads.Run(1.0f);
    if (c.closeEarly) {
        ASSERT_TRUE(ads.sdk.IsShowing());
        ads.TapClose();
    }
    // Eight seconds outlast the rest of the video and the delay to the next one, so a late or
    // repeated callback would still be recorded before the comparison.
    ads.Run(8.0f);
    // Comparing the whole list catches a missing, doubled or swapped callback in one step.
    EXPECT_EQ(ads.calls, c.calls);
    EXPECT_FALSE(ads.sdk.IsShowing());
    EXPECT_EQ(ads.overlay->drawList(), nullptr) << "nothing is left on screen";
    EXPECT_GE(ads.log.Count(engine::LogLevel::Info, {c.logLine}), 1) << c.logLine;
    // The close is logged exactly once, even in the cases where no video ever opened.
    EXPECT_EQ(ads.log.Count(engine::LogLevel::Info, {"[AdWrapper] Rewarded is Closed."}), 1);
}

INSTANTIATE_TEST_SUITE_P(Branches, HouseAdsShow,
                         ::testing::Values(ShowCase{"WatchedToTheEnd",
                                                    HouseVideoMode::Normal,
                                                    false,
                                                    {"success", "closed"},
                                                    "[AdWrapper] Rewarded is Recieved: Coins 1."},
                                           ShowCase{"ClosedEarly",
                                                    HouseVideoMode::Normal,
                                                    true,
                                                    {"failure", "closed"},
                                                    "[HouseAds] Closed after"},
                                           ShowCase{"NeverReady",
                                                    HouseVideoMode::NeverReady,
                                                    false,
                                                    {"failure", "closed"},
                                                    "[AdWrapper] Rewarded not ready yet."},
                                           ShowCase{"FailingShow",
                                                    HouseVideoMode::FailShow,
                                                    false,
                                                    {"failure", "closed"},
                                                    "[AdWrapper] Rewarded show Failed. Code: 520"},
                                           ShowCase{"Instant",
                                                    HouseVideoMode::Instant,
                                                    false,
                                                    {"success", "closed"},
                                                    "[AdWrapper] Rewarded is Recieved: Coins 1."}),
                         [](const ::testing::TestParamInfo<ShowCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(HouseAds, InstantIsReadyAtOnceAndAgainRightAfterAVideo) {
    HouseAds ads(HouseVideoMode::Instant);
    // No wait is needed here: the single frame in the constructor is enough.
    EXPECT_TRUE(ads.ad->IsReady());
    ads.Show();
    ads.Run(0.2f);
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"success", "closed"}));
    EXPECT_TRUE(ads.ad->IsReady());
}

// While a video is open the overlay takes every touch that goes down, so the game beneath
// never sees it; a touch elsewhere than on the close button leaves the video playing.
TEST(HouseAds, TheOpenVideoTakesTheTouchesAndOnlyTheCloseButtonEndsIt) {
    HouseAds ads(HouseVideoMode::Normal);
    ads.WaitReady(5.0f);
    ads.Show();
    ads.Run(0.5f);
    ASSERT_TRUE(ads.sdk.IsShowing());
    EXPECT_NE(ads.overlay->drawList(), nullptr);
    // The point is in the middle of the 414 wide screen and away from the close button. The frame
    // that follows lets the overlay take the touch before the test looks for it.
    ads.input->PointerDown(6, {207.0f, 600.0f});
    ads.world.Frame(kFrame);
    EXPECT_EQ(ads.input->FindTouch(6), nullptr) << "the game does not see a touch on the video";
    ads.input->PointerUp(6, {207.0f, 600.0f});
    ads.Run(0.1f);
    EXPECT_TRUE(ads.sdk.IsShowing());
    // No outcome may be reported while the video is still open.
    EXPECT_TRUE(ads.calls.empty());
}

}  // namespace
}  // namespace duskveil

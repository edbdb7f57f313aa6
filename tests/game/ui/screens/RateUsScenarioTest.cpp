// The rate-us popup at the end of the level-end chain, through the real game headless: a won
// level past its debriefing, the stars and buttons tapped, the answers read from the store, the
// desktop's review dialog answered with a tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelLoopFixture.h"
#include "engine/core/Log.h"
#include "engine/review/HouseReviewDialog.h"
#include "engine/review/HouseReviewService.h"
#include "game/data/UserGameProgressData.h"
#include "game/services/AppRater.h"
#include "game/ui/screens/RateUsController.h"
#include "game/ui/screens/RateUsStarButton.h"
#include "game/ui/screens/RateUsViewTemplate.h"

namespace duskveil {
namespace {

using testing::LevelLoopFixture;

constexpr std::string_view kRate = RateUsViewTemplate::RateButtonName;
constexpr std::string_view kMaybeLater = RateUsViewTemplate::MaybeLaterButtonName;

std::string Star(int n) {
    return std::string(RateUsViewTemplate::StarNamePrefix) + std::to_string(n);
}

struct ErrorLines {
    ErrorLines() { id = engine::log::AddSink(&Sink, this); }
    ~ErrorLines() { engine::log::RemoveSink(id); }
    static void Sink(engine::LogLevel level, std::string_view text, void* self) {
        if (level == engine::LogLevel::Error) {
            static_cast<ErrorLines*>(self)->lines.emplace_back(text);
        }
    }
    int id;
    std::vector<std::string> lines;
};

// Level 5 is the first whose end may ask for a rating (RateUsLevelPopup).
struct RateUs : LevelLoopFixture {
    void Configure(GameHostOptions& options) override { options.startLevel = 5; }

    RateUsController& Popup() { return *Screen<RateUsController>(); }
    bool Stored(std::string_view key) { return host->store().HasKey(key); }
    int StoredInt(std::string_view key) { return host->store().GetInt(key, -1); }
    engine::review::HouseReviewService& Review() {
        return dynamic_cast<engine::review::HouseReviewService&>(host->review());
    }

    // Won, past the unlock screen and the debriefing ("no, thanks"), up to the end of the chain.
    void WinPastTheDebriefing() {
        WinLevel();
        PassTheDebriefing();
        Run(2.0f);  // the coins fly and the debriefing hands on
    }
    void WinIntoThePopup() {
        ASSERT_GE(GameSettings::Current()->RateUsLevelPopup, 1);
        ASSERT_EQ(StoredLevel(), GameSettings::Current()->RateUsLevelPopup);
        WinPastTheDebriefing();
        ASSERT_TRUE(Popup().IsActive());
        Run(0.3f);  // the card has popped up
    }
    void TapTheDialog(engine::review::HouseReviewDialog::Button button) {
        auto* screen = World().GetService<engine::Screen>();
        const engine::UiRect r = engine::review::HouseReviewDialog::ButtonRect(
            button, {static_cast<float>(screen->width()), static_cast<float>(screen->height())},
            screen->safeArea());
        TouchAt({r.x + r.width / 2, r.y + r.height / 2});
        Frames(2);
    }
    int Lit() { return Popup().View()->GetStarsAmount(); }
};

TEST_F(RateUs, ThreeStarsAreKeptWithoutAReviewAndTheNextLevelFollows) {
    WinIntoThePopup();
    EXPECT_FALSE(IsShown(kMaybeLater)) << "only after two seconds";
    Tap(Star(4));
    Tap(Star(2));
    EXPECT_EQ(Lit(), 2) << "the second tap leaves the first two lit";
    Tap(Star(3));
    EXPECT_EQ(Lit(), 3);
    Tap(kRate);
    EXPECT_EQ(StoredInt(StoredKeys::RatedApp), 1);
    EXPECT_FALSE(Stored(StoredKeys::GiveStars)) << "three stars are not kept";
    Frames(5);
    EXPECT_FALSE(Review().IsDialogOpen()) << "no review for three stars";
    WaitForLoads(2);
    EXPECT_EQ(StoredLevel(), 6);
    EXPECT_FALSE(Popup().IsActive());
    StartLevel();
}

// Four or five stars start the store's review; its answer is kept only when it was done.
class RateUsReview : public RateUs, public ::testing::WithParamInterface<bool> {};

TEST_P(RateUsReview, FiveStarsStartTheReviewAndOnlyADoneOneIsKept) {
    const bool done = GetParam();
    WinIntoThePopup();
    Tap(Star(5));
    EXPECT_EQ(Lit(), 5);
    Tap(kRate);
    EXPECT_EQ(StoredInt(StoredKeys::GiveStars), 5);
    EXPECT_EQ(StoredInt(StoredKeys::RatedApp), 1);
    Frames(5);
    ASSERT_TRUE(Review().IsDialogOpen()) << "the review shows over the game";
    WaitForLoads(2);  // the next level loads under it
    EXPECT_TRUE(Review().IsDialogOpen());
    EXPECT_FALSE(Stored(StoredKeys::RateUsAndroid));

    TapTheDialog(done ? engine::review::HouseReviewDialog::Button::Done
                      : engine::review::HouseReviewDialog::Button::Error);
    Frames(3);
    EXPECT_FALSE(Review().IsDialogOpen());
    EXPECT_EQ(StoredInt(StoredKeys::RateUsAndroid), done ? 1 : -1);
    StartLevel();  // the touch reaches the game again
}

INSTANTIATE_TEST_SUITE_P(Answers, RateUsReview, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Done" : "Error");
                         });

TEST_F(RateUs, MaybeLaterComesUpAfterTwoSecondsAndThePopupNeverAsksAgain) {
    WinIntoThePopup();
    Run(1.5f);
    EXPECT_FALSE(IsShown(kMaybeLater));
    Run(0.6f);
    ASSERT_TRUE(IsShown(kMaybeLater));
    Tap(kMaybeLater);
    EXPECT_EQ(StoredInt(StoredKeys::RatedApp), 1);
    EXPECT_FALSE(Stored(StoredKeys::GiveStars));
    WaitForLoads(2);

    WinPastTheDebriefing();
    EXPECT_FALSE(Popup().IsActive()) << "answered once, never asked again";
    WaitForLoads(3);
    EXPECT_EQ(StoredLevel(), 7);
}

// The mend: without a rater the review is skipped and logged, and the chain goes on.
TEST_F(RateUs, FiveStarsWithoutARaterLogTheErrorAndTheNextLevelStillFollows) {
    World().Destroy(*World().Find("AppRater"));
    Frames(1);
    ASSERT_EQ(AppRater::Current(), nullptr);
    WinIntoThePopup();
    ErrorLines errors;
    Tap(Star(5));
    Tap(kRate);
    EXPECT_EQ(errors.lines, (std::vector<std::string>{"Apprater Not initialized"}));
    EXPECT_EQ(StoredInt(StoredKeys::GiveStars), 5);
    EXPECT_EQ(StoredInt(StoredKeys::RatedApp), 1);
    Frames(5);
    EXPECT_FALSE(Review().IsDialogOpen());
    WaitForLoads(2);
    EXPECT_EQ(StoredLevel(), 6);
}

}  // namespace
}  // namespace duskveil

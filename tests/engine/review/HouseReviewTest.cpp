/*
 * Checks the two-step review flow, request then launch, and the dialog that can answer it. The
 * service gives its answers from Tick, so the first tests step it by hand and look between the
 * steps. The fixture further down puts the same service behind a dialog in a world, where frames
 * drive it and pointer events press the buttons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Screen.h"
#include "engine/review/HouseReviewDialog.h"
#include "engine/review/HouseReviewService.h"

namespace engine::review {
namespace {

// What one review flow gave back, request then launch, as the game runs it.
struct Flow {
    // Both stay empty until the matching callback runs, so an empty value means no answer yet, not
    // a failure.
    std::optional<ReviewRequestResult> requested;
    std::optional<ReviewLaunchResult> launched;

    void Run(InAppReviewService& service) {
        // The callbacks keep this and a reference to the service and run in later ticks, so the
        // Flow must still exist, at the same address, when they do.
        service.RequestReviewFlow([this, &service](const ReviewRequestResult& r) {
            requested = r;
            if (r.ok()) {
                // The launch is made from inside the request's callback, so it starts in the
                // middle of a tick.
                service.LaunchReviewFlow(*r.info, [this](const ReviewLaunchResult& l) { launched = l; });
            }
        });
    }
};

// One mode and what it must lead to. An empty dialogAnswer means that no dialog may open, and an
// empty launchDone goes with a failed request, after which the flow does not launch.
struct ModeCase {
    const char* name;
    HouseReviewMode mode;
    std::optional<bool> dialogAnswer;  // the button pressed, when the dialog opens
    bool requestOk;
    std::optional<bool> launchDone;  // nullopt: no launch
};

class HouseReviewModes : public ::testing::TestWithParam<ModeCase> {};

// Answers come from ticks, never inside the call; every mode ends one way.
TEST_P(HouseReviewModes, AnswerLaterAndOnce) {
    const ModeCase& c = GetParam();
    HouseReviewService service(c.mode);
    Flow flow;
    flow.Run(service);
    EXPECT_FALSE(flow.requested) << "no answer inside the request";
    // This tick answers the request. The callback launches at once, which may already open the
    // dialog, but the launch result has to wait for a later tick.
    service.Tick();
    ASSERT_TRUE(flow.requested);
    EXPECT_EQ(flow.requested->ok(), c.requestOk);
    EXPECT_FALSE(flow.launched) << "no answer inside the launch";
    EXPECT_EQ(service.IsDialogOpen(), c.dialogAnswer.has_value());
    if (c.dialogAnswer) {
        service.Tick();
        EXPECT_FALSE(flow.launched) << "the dialog waits for the person";
        // The dialog closes within this call, while the result goes out with the next tick.
        service.Answer(*c.dialogAnswer);
        EXPECT_FALSE(service.IsDialogOpen());
    }
    service.Tick();
    EXPECT_EQ(flow.launched.has_value(), c.launchDone.has_value());
    if (c.launchDone) {
        EXPECT_EQ(flow.launched->done, *c.launchDone);
        // The error text is empty exactly when done is true, so a failure has to say something.
        EXPECT_EQ(flow.launched->error.empty(), *c.launchDone);
    }
    service.Tick();
    service.Answer(true);  // no dialog: nothing
    service.Tick();
}

INSTANTIATE_TEST_SUITE_P(
    Modes, HouseReviewModes,
    ::testing::Values(ModeCase{"DialogDone", HouseReviewMode::Dialog, true, true, true},
                      ModeCase{"DialogError", HouseReviewMode::Dialog, false, true, false},
                      ModeCase{"Done", HouseReviewMode::Done, std::nullopt, true, true},
                      ModeCase{"FailRequest", HouseReviewMode::FailRequest, std::nullopt, false, std::nullopt},
                      ModeCase{"FailLaunch", HouseReviewMode::FailLaunch, std::nullopt, true, false}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// One tick answers both requests, with different handles. The first launch opens the dialog and
// holds it; the second handle and the reuse of the first are turned down in the next tick, without
// waiting for the person. After the answer, one more tick completes the first launch.
TEST(HouseReviewService, AHandleIsGoodForOneLaunchAndOnlyOneDialogOpensAtATime) {
    HouseReviewService service(HouseReviewMode::Dialog);
    std::optional<ReviewRequestResult> first;
    std::optional<ReviewRequestResult> second;
    service.RequestReviewFlow([&](const ReviewRequestResult& r) { first = r; });
    service.RequestReviewFlow([&](const ReviewRequestResult& r) { second = r; });
    service.Tick();
    ASSERT_TRUE(first && first->ok() && second && second->ok());
    EXPECT_NE(first->info->id, second->info->id);

    std::optional<ReviewLaunchResult> a;
    std::optional<ReviewLaunchResult> b;
    std::optional<ReviewLaunchResult> c;
    service.LaunchReviewFlow(*first->info, [&](const ReviewLaunchResult& r) { a = r; });
    service.LaunchReviewFlow(*second->info, [&](const ReviewLaunchResult& r) { b = r; });
    service.LaunchReviewFlow(*first->info, [&](const ReviewLaunchResult& r) { c = r; });
    service.Tick();
    EXPECT_FALSE(a) << "the open dialog waits";
    ASSERT_TRUE(b && c);
    EXPECT_FALSE(b->done) << "a second flow while one is open";
    EXPECT_FALSE(c->done) << "a used handle";
    service.Answer(true);
    service.Tick();
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->done);
}

// The dialog on a screen: it takes the touches while it is open and answers for the button that
// was tapped (down and up on it).
struct HouseReviewDialogTest : ::testing::Test {
    World world;
    TouchInput& input = world.AddService<TouchInput>();
    Screen& screen = world.AddService<Screen>(390, 844);
    HouseReviewService service{HouseReviewMode::Dialog};
    // The dialog is built from world and service, so both must be declared above it.
    HouseReviewDialog& dialog = world.AddService<HouseReviewDialog>(service, nullptr);
    std::optional<ReviewLaunchResult> launched;

    void Open() {
        service.RequestReviewFlow([this](const ReviewRequestResult& r) {
            service.LaunchReviewFlow(*r.info, [this](const ReviewLaunchResult& l) { launched = l; });
        });
        // The fixture does not call Tick itself: this one frame has to bring the request's answer
        // and open the dialog.
        Step();
        ASSERT_TRUE(service.IsDialogOpen());
    }
    void Step() { world.Frame(1.0f / 60); }
    glm::vec2 Centre(HouseReviewDialog::Button button) {
        // The size has to match the Screen above, or the computed centre could miss the button.
        const UiRect r = HouseReviewDialog::ButtonRect(button, {390.0f, 844.0f});
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void Tap(glm::vec2 at) {
        input.PointerDown(1, at);
        // The frame between down and up lets the dialog see the press before the release.
        Step();
        input.PointerUp(1, at);
        Step();
    }
};

TEST_F(HouseReviewDialogTest, TheDoneButtonAnswersDoneAndNothingBeneathSeesTheTouches) {
    EXPECT_EQ(dialog.drawList(), nullptr);
    Open();
    Step();
    ASSERT_NE(dialog.drawList(), nullptr);
    EXPECT_FALSE(dialog.drawList()->empty());

    Tap({20.0f, 20.0f});  // outside the buttons: taken, no answer
    EXPECT_TRUE(service.IsDialogOpen());
    input.PointerDown(1, Centre(HouseReviewDialog::Button::Done));
    Step();
    EXPECT_EQ(input.touchCount(), 0) << "the dialog keeps its touches";
    input.PointerUp(1, Centre(HouseReviewDialog::Button::Done));
    // Two frames: one handles the release, and the result may need the service's tick in the next.
    Step();
    Step();
    ASSERT_TRUE(launched);
    EXPECT_TRUE(launched->done);
    EXPECT_EQ(dialog.drawList(), nullptr);
}

TEST_F(HouseReviewDialogTest, TheErrorButtonAnswersAnErrorAndADragOffAButtonAnswersNothing) {
    Open();
    input.PointerDown(1, Centre(HouseReviewDialog::Button::Done));
    Step();
    // The pointer is lifted here as well, so the tap that follows starts with a fresh press.
    input.PointerUp(1, Centre(HouseReviewDialog::Button::Error));
    Step();
    EXPECT_TRUE(service.IsDialogOpen()) << "down on one button, up on the other";
    Tap(Centre(HouseReviewDialog::Button::Error));
    Step();
    ASSERT_TRUE(launched);
    EXPECT_FALSE(launched->done);
    EXPECT_EQ(launched->error, HouseReviewService::kPersonReportedError);
}

}  // namespace
}  // namespace engine::review

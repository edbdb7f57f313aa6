/*
 * Follows touches through the service that turns raw pointer events into one list per frame.
 * Events come from a script or from direct calls between frames, and take effect when the world
 * runs its next frame. Each touch goes from Began through Moved or Stationary to Ended, is listed
 * once as Ended and is gone the frame after. Presses and releases that arrive together are spread
 * over several frames so that no phase is lost. The last tests cover consumed touches and
 * positions that are not finite or are very large.
 */
#include "engine/input/TouchInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "engine/input/ScriptedTouchSource.h"

namespace engine {
namespace {

struct TouchInputTest : ::testing::Test {
    World world;
    // The order of these members matters: the service is created in the world above, and the
    // script is created in the service.
    TouchInput& input = world.AddService<TouchInput>();
    ScriptedTouchSource& script = input.AddSource<ScriptedTouchSource>();

    // Call it only when a touch is expected. The count check records a failure but does not stop,
    // and front() needs a list that is not empty.
    const Touch& Only() {
        EXPECT_EQ(input.touchCount(), 1);
        return input.touches().front();
    }
    void Step() { world.Frame(1.0f / 60); }
};

TEST_F(TouchInputTest, ScriptedDragGoesThroughEveryPhaseWithItsIdAndPositions) {
    script.Drag(3, {100, 200}, {160, 200}, 2, 2);  // press f2, moves f3 f4, release f5

    Step();
    EXPECT_EQ(input.touchCount(), 0);

    Step();
    EXPECT_EQ(Only().id, 3);
    EXPECT_EQ(Only().phase, TouchPhase::Began);
    EXPECT_EQ(Only().position, glm::vec2(100, 200));

    Step();
    EXPECT_EQ(Only().phase, TouchPhase::Moved);
    // Two moves cover the 60 units in equal parts, so the first one ends at 100 + 30 = 130 and the
    // second at 160.
    EXPECT_EQ(Only().position, glm::vec2(130, 200));
    EXPECT_EQ(Only().deltaPosition, glm::vec2(30, 0));

    Step();
    EXPECT_EQ(Only().position, glm::vec2(160, 200));

    Step();
    EXPECT_EQ(Only().phase, TouchPhase::Ended);
    EXPECT_EQ(Only().startPosition, glm::vec2(100, 200));

    Step();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(script.Finished());
}

TEST_F(TouchInputTest, HeldStillIsStationaryAndTwoFingersKeepTheirIds) {
    script.Press(1, {10, 10}, ScriptedTouchSource::When::Frame(1));
    script.Press(2, {50, 60}, ScriptedTouchSource::When::Frame(2));
    script.Release(1, {10, 10}, ScriptedTouchSource::When::Frame(3));
    Step();
    Step();
    ASSERT_EQ(input.touchCount(), 2);
    // Touch 1 got no event in this frame. It stays in the list as Stationary and does not repeat
    // Began.
    EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Stationary);
    EXPECT_EQ(input.FindTouch(2)->phase, TouchPhase::Began);
    EXPECT_EQ(input.FindTouch(2)->position, glm::vec2(50, 60));
    Step();
    EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Ended);
    EXPECT_EQ(input.FindTouch(2)->phase, TouchPhase::Stationary);
    Step();
    EXPECT_EQ(input.FindTouch(1), nullptr);
    EXPECT_NE(input.FindTouch(2), nullptr);
}

TEST_F(TouchInputTest, PressAndReleaseBetweenTwoFramesIsSeenAsBeganThenEnded) {
    input.PointerDown(4, {5, 5});
    // Both events wait for the same frame. The press is shown first and the release is held back
    // by one frame, then brings its own position, x = 7.
    input.PointerUp(4, {7, 5});
    Step();
    EXPECT_EQ(Only().phase, TouchPhase::Began);
    Step();
    EXPECT_EQ(Only().phase, TouchPhase::Ended);
    EXPECT_EQ(Only().position, glm::vec2(7, 5));
    Step();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(TouchInputTest, ATapThenAPressOfTheSameIdStartsASecondTouch) {
    input.PointerDown(4, {5, 5});
    input.PointerUp(4, {5, 5});
    Step();
    // The release from the tap is still held back at this point, so the new press has to queue
    // behind it: Ended in the second frame, Began in the third.
    input.PointerDown(4, {9, 9});
    Step();
    EXPECT_EQ(Only().phase, TouchPhase::Ended) << "the tap ends first";
    Step();
    EXPECT_EQ(Only().phase, TouchPhase::Began);
    EXPECT_EQ(Only().position, glm::vec2(9, 9));
    input.PointerMove(4, {12, 9});
    Step();
    EXPECT_EQ(Only().phase, TouchPhase::Moved);
}

TEST_F(TouchInputTest, MouseIsOneTouchOnlyWhileItsButtonIsDown) {
    // Without the button a move changes only mousePosition and starts no touch.
    input.MouseMove({20, 30});
    Step();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.mousePosition(), glm::vec2(20, 30));

    input.MouseDown({20, 30});
    Step();
    EXPECT_EQ(Only().id, TouchInput::kMouseId);
    input.MouseMove({25, 30});
    Step();
    EXPECT_EQ(Only().phase, TouchPhase::Moved);
    input.MouseUp({25, 30});
    Step();
    EXPECT_EQ(Only().phase, TouchPhase::Ended);
    input.MouseMove({40, 40});
    Step();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(TouchInputTest, TimedScriptEventsArriveInTheFrameTheirTimeIsReached) {
    script.Press(1, {1, 1}, ScriptedTouchSource::When::Seconds(0.05));  // reached on frame 3 at 60 fps
    Step();
    Step();
    EXPECT_EQ(input.touchCount(), 0);
    Step();
    EXPECT_EQ(Only().phase, TouchPhase::Began);
}

TEST_F(TouchInputTest, CancelAllEndsEveryHeldTouch) {
    input.PointerDown(1, {1, 1});
    // One finger and the mouse are held together, so the cancel has to reach both kinds of
    // pointer.
    input.MouseDown({2, 2});
    Step();
    input.CancelAll();
    Step();
    ASSERT_EQ(input.touchCount(), 2);
    for (const Touch& t : input.touches()) {
        EXPECT_EQ(t.phase, TouchPhase::Ended);
    }
}

// A service above the game takes a touch: it is gone from that frame's list, yet it still ends and
// leaves, and its id can go down again afterwards.
TEST_F(TouchInputTest, AConsumedTouchStillEndsAndItsIdIsFreeAgain) {
    input.PointerDown(3, {5, 5});
    input.PointerDown(4, {6, 6});
    Step();
    // Hides the touch for the current frame only. The service goes on tracking it, which is why it
    // is consumed again below in the frame where it ends.
    input.Consume(3);
    ASSERT_EQ(Only().id, 4);
    input.PointerUp(3, {5, 5});
    Step();
    input.Consume(3);
    EXPECT_EQ(Only().id, 4);
    Step();
    EXPECT_EQ(input.FindTouch(3), nullptr) << "the ended touch is gone although nobody saw it end";
    // The id can start a new touch, because the consumed one went through its end although it was
    // hidden in that frame.
    input.PointerDown(3, {7, 7});
    Step();
    ASSERT_NE(input.FindTouch(3), nullptr);
    EXPECT_EQ(input.FindTouch(3)->phase, TouchPhase::Began);
}

// The platform's positions reach the stick, physics and navigation; a NaN there aborts Box2D.
TEST_F(TouchInputTest, PositionsThatAreNotNumbersNeverGetIn) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    input.PointerDown(1, {nan, 5});
    // One bad coordinate is enough to refuse the press, even though x is valid here.
    input.PointerDown(2, {5, -inf});
    input.MouseMove({inf, inf});
    Step();
    EXPECT_EQ(input.touchCount(), 0) << "a press without a position does not start a touch";
    // The infinite mouse move was dropped, so the position still has its starting value.
    EXPECT_EQ(input.mousePosition(), glm::vec2(0.0f));

    input.PointerDown(3, {10, 20});
    Step();
    input.PointerMove(3, {nan, nan});
    Step();
    EXPECT_EQ(Only().position, glm::vec2(10, 20)) << "a move without a position is dropped";
    EXPECT_EQ(Only().phase, TouchPhase::Stationary);
    // Unlike a press or a move, a release cannot simply be dropped, or the touch would be held
    // forever. It ends at the last good position, (10, 20).
    input.PointerUp(3, {inf, nan});
    Step();
    EXPECT_EQ(Only().phase, TouchPhase::Ended) << "a release without a position still ends the touch";
    EXPECT_EQ(Only().position, glm::vec2(10, 20));
}

TEST_F(TouchInputTest, FarOffPositionsAreHeldWhereTheirDifferencesStayFinite) {
    // The raw difference in x would be 6.0e38, more than a float can hold, and would become
    // infinite. Each coordinate is limited to the range from -1.0e6 to 1.0e6, so a step between
    // two positions is at most 2.0e6 per axis.
    input.PointerDown(1, {-3.0e38f, 3.0e38f});
    Step();
    input.PointerMove(1, {3.0e38f, -3.0e38f});
    Step();
    EXPECT_TRUE(std::isfinite(Only().deltaPosition.x) && std::isfinite(Only().deltaPosition.y));
    EXPECT_EQ(Only().position, glm::vec2(1.0e6f, -1.0e6f));
}

}  // namespace
}  // namespace engine

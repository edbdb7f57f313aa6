/*
 * Drives buttons by calling OnHover, OnPress and OnClick directly, in place of real pointer input,
 * and checks the events raised along with scale, alpha, icon and spinner. The fixture's button is
 * a video button, which has an ad icon and a preloader; the last two tests build a plain one.
 * Animations advance with the scene's frames, so a scale is read after the scene has run for a
 * while, except where its starting value is the point.
 */
#include "game/ui/toolkit/UIButtonTrigger.h"

#include <gtest/gtest.h>

#include "ToolkitTestScene.h"
#include "engine/ui/Sprite.h"
#include "game/ui/toolkit/ToolkitTemplates.h"

namespace duskveil {
namespace {

using toolkit_test::LogCapture;
using toolkit_test::ToolkitTestScene;

// total() lets one comparison show that none of the five events was raised.
struct EventCounts {
    int over = 0, out = 0, down = 0, up = 0, click = 0;
    int total() const { return over + out + down + up + click; }
};

struct ButtonFixture : ::testing::Test {
    ToolkitTestScene scene;
    // The order of the members matters: the builder needs the scene's world, and the button needs
    // both.
    ToolkitBuilder builder = RegisterToolkitTemplates(scene.world);
    UIButtonTrigger& button = builder.VideoButton(scene.rootObject, "Claim", ToolkitBuilder::kButtonSize);
    EventCounts counts;

    void SetUp() override {
        button.EventOver.Subscribe([this] { ++counts.over; });
        button.EventOut.Subscribe([this] { ++counts.out; });
        button.EventDown.Subscribe([this] { ++counts.down; });
        button.EventUp.Subscribe([this] { ++counts.up; });
        button.EventClick.Subscribe([this] { ++counts.click; });
    }
    // Lets the time pass first and then reads x alone, which is enough because the press test
    // checks that the three axes stay equal.
    float ScaleAfter(float seconds) {
        scene.Run(seconds);
        return button.transform().localScale().x;
    }
    bool IconShown() const { return button.adIcon->gameObject().activeSelf(); }
    bool SpinnerShown() const { return button.preloader->activeSelf(); }
};

TEST_F(ButtonFixture, PressSqueezesAndReleaseRestoresWithTheirEvents) {
    button.OnHover(true);
    button.OnPress(true);
    // The squeeze has reached 0.9 within 0.2 seconds; the release below is given 0.3 seconds to
    // return to 1.
    EXPECT_NEAR(ScaleAfter(0.2f), 0.9f, 1e-4f);
    EXPECT_EQ(button.transform().localScale(), glm::vec3(button.transform().localScale().x))
        << "all three axes squeeze alike";
    button.OnPress(false);
    button.OnClick();
    button.OnHover(false);
    EXPECT_NEAR(ScaleAfter(0.3f), 1.0f, 1e-4f);
    EXPECT_EQ(counts.over, 1);
    EXPECT_EQ(counts.down, 1);
    EXPECT_EQ(counts.up, 1);
    EXPECT_EQ(counts.click, 1);
    EXPECT_EQ(counts.out, 1);
}

TEST_F(ButtonFixture, ReleaseDuringTheSqueezeTakesOverTheScale) {
    button.OnPress(true);
    // Releases the button early in the squeeze. A press tween that went on running would keep
    // pulling the scale towards 0.9 against the release.
    scene.Run(0.05f);
    button.OnPress(false);
    EXPECT_NEAR(ScaleAfter(0.3f), 1.0f, 1e-4f) << "the press tween was killed, not left fighting";
}

TEST_F(ButtonFixture, WithoutAnimationPressOnlyRaises) {
    // Turns off the squeeze but not the events: the scale stays at 1 and the press is still
    // counted.
    button.isAnimate = false;
    button.OnPress(true);
    EXPECT_FLOAT_EQ(ScaleAfter(0.2f), 1.0f);
    EXPECT_EQ(counts.down, 1);
}

TEST_F(ButtonFixture, DisabledButtonShowsHalfAlphaAndIgnoresEverything) {
    // While disabled, the button neither raises events nor squeezes. The click after enabling it
    // again is counted, which shows that the subscriptions outlast the disabled time.
    button.SetIsDisabled(true);
    EXPECT_FLOAT_EQ(button.Alpha(), 0.5f);
    button.OnHover(true);
    button.OnPress(true);
    button.OnClick();
    button.OnPress(false);
    button.OnHover(false);
    EXPECT_FLOAT_EQ(ScaleAfter(0.2f), 1.0f);
    EXPECT_EQ(counts.total(), 0);

    button.SetIsDisabled(false);
    EXPECT_FLOAT_EQ(button.Alpha(), 1.0f);
    button.OnClick();
    EXPECT_EQ(counts.click, 1);
}

TEST_F(ButtonFixture, LoadingSwapsIconForSpinnerAndBackWithAPop) {
    button.SetIsLoading(true);
    EXPECT_TRUE(button.IsLoading());
    EXPECT_FALSE(IconShown());
    EXPECT_TRUE(SpinnerShown());

    // Going from loading to not loading swaps the two objects at once and starts the icon at scale
    // 0. It is partly grown after 0.1 seconds and back at exactly 1 after 0.4 seconds in all.
    button.SetIsLoading(false);
    EXPECT_TRUE(IconShown());
    EXPECT_FALSE(SpinnerShown());
    engine::Transform& icon = button.adIcon->transform();
    EXPECT_FLOAT_EQ(icon.localScale().x, 0.0f) << "the pop starts from nothing";
    scene.Run(0.1f);
    EXPECT_GT(icon.localScale().x, 0.0f);
    scene.Run(0.3f);
    EXPECT_FLOAT_EQ(icon.localScale().x, 1.0f);
}

TEST_F(ButtonFixture, SettingThePresentLoadingStateReplaysNothing) {
    // A new button is not loading, so this call changes nothing. Had the pop started, the icon's
    // scale would read 0 straight away, as in the test above.
    button.SetIsLoading(false);
    EXPECT_FLOAT_EQ(button.adIcon->transform().localScale().x, 1.0f) << "no pop for an unchanged state";
    button.SetIsLoading(true);
    button.SetIsLoading(true);
    EXPECT_TRUE(SpinnerShown());
}

TEST(UIButtonTrigger, LoadingOnAButtonWithoutSpinnerWarnsAndChangesNothing) {
    ToolkitTestScene scene;
    ToolkitBuilder builder = RegisterToolkitTemplates(scene.world);
    UIButtonTrigger& plain = builder.Button(scene.rootObject, "Play", ToolkitBuilder::kButtonSize);
    // Created after the button, so the one line expected below can come from SetIsLoading alone.
    LogCapture log;
    plain.SetIsLoading(true);
    EXPECT_FALSE(plain.IsLoading());
    ASSERT_EQ(log.lines.size(), 1u);
    // The text is compared letter for letter, and "Play" in it is the name the button was built
    // with.
    EXPECT_EQ(log.lines[0], "Button Play not has a Preloader!");
}

TEST(UIButtonTrigger, ActiveReadsTheStoredValue) {
    ToolkitTestScene scene;
    ToolkitBuilder builder = RegisterToolkitTemplates(scene.world);
    engine::GameObject& group = scene.world.CreateObject("Group", &scene.rootObject);
    UIButtonTrigger& button = builder.Button(group, "Play", ToolkitBuilder::kButtonSize);
    // The button's own flag is still true although its parent is inactive, so a reading that took
    // ancestors into account would fail the next check.
    group.SetActive(false);
    EXPECT_TRUE(button.Active());
    button.SetActive(false);
    group.SetActive(true);
    EXPECT_FALSE(button.Active());
    EXPECT_FALSE(button.gameObject().activeSelf());
}

}  // namespace
}  // namespace duskveil

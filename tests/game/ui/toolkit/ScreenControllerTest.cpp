/*
 * Builds a minimal screen, a view with a close button and its controller, and takes it through
 * creation, show, hide and release. A click goes from the button's EventClick to the view's
 * EventClose and on to the controller, which hides the screen. The view listens to its button
 * while it is shown; the controller listens to the view from its creation until its release. The
 * tests let frames pass and then compare the bars' positions, the alpha and the active flag.
 */
#include "game/ui/toolkit/ScreenController.h"

#include <gtest/gtest.h>

#include "ToolkitTestScene.h"
#include "game/frame/Game.h"
#include "game/frame/Menu.h"
#include "game/ui/toolkit/ResizeScreenHandler.h"
#include "game/ui/toolkit/ToolkitTemplates.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {
namespace {

using toolkit_test::ToolkitTestScene;

// The smallest screen built the way every screen is: a close button in the
// bottom bar whose click the controller turns into Hide().
class ExampleView : public ScreenView {
  public:
    engine::Event<> EventClose;
    engine::Ref<UIButtonTrigger> btnClose;
    // Counts the AddHandlers calls, which shows whether a repeated Show subscribed again.
    int handlerAdds = 0;

  protected:
    // Must be paired with RemoveHandlers. A second call without a removal would overwrite the
    // stored id, leave the first subscription in place and raise EventClose twice for one click.
    void AddHandlers() override {
        ++handlerAdds;
        _click = btnClose->EventClick.Subscribe([this] { EventClose.Raise(); });
    }
    void RemoveHandlers() override { btnClose->EventClick.Unsubscribe(_click); }

  private:
    engine::SubscriptionId _click = 0;
};

class ExampleController : public ScreenController<ExampleView> {
  public:
    int closes = 0;

  protected:
    // The name has to agree with the path "UI/ExampleView/ExampleView" under which the fixture
    // registers the template.
    std::string ViewName() const override { return "ExampleView"; }
    // Subscribed once per view, not once per show. The lambda captures the controller and the view
    // can outlive it, so OnViewReleased has to remove the subscription.
    void OnViewCreated(ExampleView& view) override {
        _close = view.EventClose.Subscribe([this] {
            ++closes;
            Hide();
        });
    }
    void OnViewReleased(ExampleView& view) override { view.EventClose.Unsubscribe(_close); }

  private:
    engine::SubscriptionId _close = 0;
};

// Half the view's height is 906. The top bar's centre therefore rests at 906 - 100 = 806 and hides
// at 906 + 100 = 1006, while the bottom bar's rests at -906 + 150 = -756 and hides at -906 - 150 =
// -1056.
constexpr float kTopHeight = 200;
constexpr float kBottomHeight = 300;
// The view overhangs the 828 x 1792 root by 10 on every side.
constexpr float kViewHeight = 1812;

struct ScreenFixture : ::testing::Test {
    ToolkitTestScene scene;
    engine::GameObject& gameObject = scene.world.CreateObject("Game");
    Game& game = gameObject.AddComponent<Game>(GameContext{});
    ResizeScreenHandler& resize = gameObject.AddComponent<ResizeScreenHandler>();
    Menu* menu = nullptr;

    void SetUp() override {
        // The resize handler and the screen's template are registered ahead of the first frame, so
        // that what this frame builds can already find them.
        game.Injector().Register<ResizeScreenHandler>(resize);
        ToolkitBuilder builder = RegisterToolkitTemplates(scene.world);
        // The lambda keeps a copy of the builder, since the local one is gone when a controller
        // later asks for the view.
        scene.world.resources().Register("UI/ExampleView/ExampleView", [builder](engine::GameObject& root) {
            ExampleView& view = builder.ScreenRoot<ExampleView>(root, kTopHeight, kBottomHeight);
            // AddHandlers dereferences btnClose, so the template has to set it before the view is
            // first shown.
            view.btnClose = &builder.Button(view.bottom->gameObject(), "Close", ToolkitBuilder::kButtonSize);
        });
        scene.Frame();  // the bootstrap's first frame builds the scenarios
        menu = game.MenuScenario();
        ASSERT_NE(menu, nullptr);
    }

    float TopY(ExampleView& v) { return v.top->transform().localPosition().y; }
    float BottomY(ExampleView& v) { return v.bottom->transform().localPosition().y; }
};

TEST_F(ScreenFixture, ControllerBuildsAnchorsAndHidesItsView) {
    // No frame runs between this call and the checks: the view is loaded, anchored and hidden by
    // the time Create returns.
    ExampleController& controller = menu->Create<ExampleController>();
    ExampleView* view = controller.View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameObject().parent(), game.UIRoot());
    EXPECT_EQ(view->gameObject().name(), "ExampleView(Clone)");
    EXPECT_NEAR(view->Width(), 848, 1e-3f);
    EXPECT_NEAR(view->Height(), kViewHeight, 1e-3f);
    EXPECT_EQ(view->transform().localPosition(), glm::vec3(0));
    EXPECT_FALSE(view->Active());
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_FALSE(controller.IsVisible());
}

TEST_F(ScreenFixture, ShowSlidesTheBarsInAndFadesAndHideReverses) {
    ExampleController& controller = menu->Create<ExampleController>();
    ExampleView& view = *controller.View();
    // The bars jump to their hidden places and the alpha to 0 within the call itself, before a
    // frame has run.
    controller.Show();
    EXPECT_TRUE(view.gameObject().activeSelf());
    EXPECT_NEAR(TopY(view), kViewHeight / 2 + kTopHeight / 2, 1e-3f) << "starts beyond the top edge";
    EXPECT_NEAR(BottomY(view), -kViewHeight / 2 - kBottomHeight / 2, 1e-3f);
    EXPECT_FLOAT_EQ(view.Alpha(), 0.0f);

    // The first run stops in the middle of the fade; the second brings the total to 0.55 seconds,
    // just past its end.
    scene.Run(0.25f);
    EXPECT_GT(view.Alpha(), 0.0f);
    EXPECT_LT(view.Alpha(), 1.0f) << "the fade takes half a second";
    scene.Run(0.3f);
    EXPECT_NEAR(TopY(view), kViewHeight / 2 - kTopHeight / 2, 1e-3f);
    EXPECT_NEAR(BottomY(view), -kViewHeight / 2 + kBottomHeight / 2, 1e-3f);
    EXPECT_FLOAT_EQ(view.Alpha(), 1.0f);

    // The click reaches Hide through both events. IsVisible turns false at once, while the object
    // stays active so that the fade can still be seen.
    view.btnClose->OnClick();
    EXPECT_EQ(controller.closes, 1);
    EXPECT_FALSE(controller.IsVisible());
    EXPECT_TRUE(view.gameObject().activeSelf()) << "deactivated only when the fade ends";
    scene.Run(0.55f);
    EXPECT_FALSE(view.gameObject().activeSelf());
    EXPECT_NEAR(TopY(view), kViewHeight / 2 + kTopHeight / 2, 1e-3f);
    view.btnClose->OnClick();
    EXPECT_EQ(controller.closes, 1) << "a hidden view does not listen to its buttons";
}

// On a notched phone the resting bars keep clear of the unsafe edges, and the bars span the safe
// area of a wider screen so what is pinned to their edges reaches its corners.
TEST_F(ScreenFixture, BarsRestInsideTheSafeAreaAndSpanTheScreen) {
    scene.root.SetSafeInsets({.left = 0.0f, .top = 88.0f, .right = 0.0f, .bottom = 68.0f});  // pixels
    scene.root.SetScreenSize({1344, 1792});  // a tablet's aspect: wider than the layouts
    ExampleController& controller = menu->Create<ExampleController>();
    ExampleView& view = *controller.View();
    scene.Frame();
    controller.Show();
    scene.Run(0.6f);
    const float unitsPerPixel = 1.0f / scene.root.pixelsPerUnit();
    // The screen is 1792 pixels high, so a unit is a pixel here: the top bar rests at 806 - 88 =
    // 718 and the bottom bar at -756 + 68 = -688.
    EXPECT_NEAR(TopY(view), kViewHeight / 2 - kTopHeight / 2 - 88.0f * unitsPerPixel, 1e-3f);
    EXPECT_NEAR(BottomY(view), -kViewHeight / 2 + kBottomHeight / 2 + 68.0f * unitsPerPixel, 1e-3f);
    EXPECT_NEAR(view.top->width(), 1344.0f, 1e-3f) << "the safe area is the whole width here";
    EXPECT_NEAR(view.Width(), 1344.0f + 20.0f, 1e-3f);
}

TEST_F(ScreenFixture, ShowAndHideAreIdempotentAndAHideInterruptsAShowCleanly) {
    ExampleController& controller = menu->Create<ExampleController>();
    ExampleView& view = *controller.View();
    controller.Show();
    scene.Run(0.2f);
    controller.Show();
    EXPECT_EQ(view.handlerAdds, 1) << "a second Show on a visible screen does nothing";

    // Comes 0.2 seconds into the show, while its slide and fade are still running. A show slide
    // left alive would pull the bottom bar towards -756 instead of leaving it at -1056.
    controller.Hide();
    scene.Run(0.55f);
    EXPECT_FALSE(view.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(view.Alpha(), 0.0f);
    EXPECT_NEAR(BottomY(view), -kViewHeight / 2 - kBottomHeight / 2, 1e-3f) << "the show's slide was killed";

    controller.Show();
    // A subscription left over from the first show would make this one click count twice.
    view.btnClose->OnClick();
    EXPECT_EQ(controller.closes, 1) << "handlers are added once per show";
}

TEST_F(ScreenFixture, ReleasingTheControllerUnhooksItFromItsView) {
    ExampleController& controller = menu->Create<ExampleController>();
    ExampleView& view = *controller.View();
    controller.Show();
    // The screen is still shown, so the release has to unsubscribe the controller without a Hide
    // before it.
    menu->ReleaseController<ExampleController>();
    view.btnClose->OnClick();  // the view lives on in the scene; nobody hears it
    EXPECT_EQ(view.EventClose.ListenerCount(), 0u);
}

}  // namespace
}  // namespace duskveil

/*
 * Drives touches through a UI scene and compares a text log of the callbacks that widgets receive.
 * Touches reach the receivers only when a frame runs, so a test sends touches, runs a frame, then
 * reads the log. An entry holds the object's name, the event and the touch id, so one comparison
 * checks receiver, order and finger together. Touches enter either straight through the root or
 * through the touch service.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestScene.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine::ui {
namespace {

using testing::UITestScene;

// Writes every callback as text, with the touch the toolkit was handling.
class Recorder : public Component, public UIEventReceiver {
  public:
    explicit Recorder(std::vector<std::string>* log) : _log(log) {}
    void OnPress(bool pressed) override { Write(pressed ? "press" : "release"); }
    void OnDrag(glm::vec2 d) override {
        Write("drag " + std::to_string(static_cast<int>(d.x)) + "," + std::to_string(static_cast<int>(d.y)));
    }
    void OnClick() override { Write("click"); }
    void OnHover(bool over) override { Write(over ? "over" : "out"); }

  private:
    void Write(const std::string& what) {
        // Read during the callback, because the id changes as the next touch is handled. The root
        // is looked up through the parents, so a recorder must sit below a UIRoot.
        const int touch = gameObject().GetComponentInParent<UIRoot>()->input().currentTouchId();
        _log->push_back(gameObject().name() + " " + what + " #" + std::to_string(touch));
    }
    std::vector<std::string>* _log;
};

// Platform pixels (top-left, y down) of a point given in UI units at the reference size.
glm::vec2 Platform(glm::vec2 units) {
    // The origin is the middle of an 828 x 1792 screen: (10, 10) becomes (424, 886).
    return {units.x + 414.0f, 896.0f - units.y};
}

struct InputScene : UITestScene {
    // Declared before the widgets because their initialisers call Button, which passes &log to the
    // recorders.
    std::vector<std::string> log;
    Widget& button = Button("Button", {0, 0}, 1);
    Widget& stick = Button("Stick", {0, -600}, 0);

    // The position is the widget's centre, so Button covers y from -100 to 100 and Stick from -700
    // to -500, with no overlap.
    Widget& Button(const std::string& name, glm::vec2 at, int depth) {
        Widget& w = Add(name, at, {200, 200});
        w.SetTouchable(true);
        w.SetDepth(depth);
        w.gameObject().AddComponent<Recorder>(&log);
        return w;
    }
    void Touch(int id, TouchPhase phase, glm::vec2 units) { root.HandleTouch(id, phase, Platform(units)); }
};

using Log = std::vector<std::string>;

TEST(UIInput, TapPressesReleasesAndClicksAtTheStartOfTheNextFrame) {
    InputScene s;
    s.Touch(3, TouchPhase::Began, {10, 10});
    s.Touch(3, TouchPhase::Ended, {12, 8});
    EXPECT_TRUE(s.log.empty());
    s.Frame();
    EXPECT_EQ(s.log, (Log{"Button over #3", "Button press #3", "Button release #3", "Button click #3",
                          "Button out #3"}));
}

TEST(UIInput, DragGoesToThePressedWidgetInPixelsYUpAndLeavingItCancelsTheClick) {
    InputScene s;
    s.Touch(1, TouchPhase::Began, {0, -600});
    s.Touch(1, TouchPhase::Moved, {30, -580});
    s.Touch(1, TouchPhase::Moved, {30, 0});  // over the button now: still the stick's touch
    s.Touch(1, TouchPhase::Ended, {30, 0});
    s.Frame();
    // Each delta counts from the previous position: (30, -580) - (0, -600) = 30,20, then 0,580.
    // Here out comes before release, whereas a tap gets release, click and then out.
    EXPECT_EQ(s.log, (Log{"Stick over #1", "Stick press #1", "Stick drag 30,20 #1", "Stick drag 0,580 #1",
                          "Stick out #1", "Stick release #1"}));
}

TEST(UIInput, DragDeltasAreScreenPixelsAtAnyScreenSize) {
    InputScene s;
    s.root.SetScreenSize({414, 896});  // half size: the button is 100 pixels wide
    s.root.HandleTouch(1, TouchPhase::Began, {207, 448});
    // Moves 10 pixels right and 10 up. In UI units that would be 20,20, so the log tells the two
    // apart.
    s.root.HandleTouch(1, TouchPhase::Moved, {217, 438});
    s.Frame();
    EXPECT_EQ(s.log.back(), "Button drag 10,10 #1");
    EXPECT_EQ(s.root.input().lastTouchPosition(), glm::vec2(217, 896 - 438));
}

TEST(UIInput, EachFingerKeepsItsWidgetAndCurrentTouchIdSaysWhichOneActs) {
    InputScene s;
    s.Touch(1, TouchPhase::Began, {0, -600});
    s.Touch(2, TouchPhase::Began, {0, 0});
    s.Touch(1, TouchPhase::Moved, {5, -600});
    s.Touch(2, TouchPhase::Ended, {0, 0});
    s.Frame();
    EXPECT_EQ(s.log, (Log{"Stick over #1", "Stick press #1", "Button over #2", "Button press #2",
                          "Stick drag 5,0 #1", "Button release #2", "Button click #2", "Button out #2"}));
    // The release of touch 2 clears only its own entry; touch 1 is still down.
    EXPECT_EQ(s.root.input().pressedObject(1), &s.stick.gameObject());
    EXPECT_EQ(s.root.input().pressedObject(2), nullptr);
    // Later in the frame the last handled touch is still the current one.
    EXPECT_EQ(s.root.input().currentTouchId(), 2);
}

TEST(UIInput, DisabledReceiversAndInactiveWidgetsGetNothing) {
    InputScene s;
    // Button stays active and only its receiver is off, while Stick's whole object is off.
    s.button.gameObject().GetComponent<Recorder>()->SetEnabled(false);
    s.stick.gameObject().SetActive(false);
    s.Touch(1, TouchPhase::Began, {0, 0});
    s.Touch(1, TouchPhase::Ended, {0, 0});
    s.Touch(2, TouchPhase::Began, {0, -600});
    s.Touch(2, TouchPhase::Ended, {0, -600});
    s.Frame();
    EXPECT_TRUE(s.log.empty());
}

TEST(UIInput, TouchesFromTheTouchInputServiceArriveTooAndStationaryOnesAreQuiet) {
    InputScene s;
    TouchInput& touches = s.world.AddService<TouchInput>();
    // Down and up go into separate frames, so that the frame between them holds an unmoved touch,
    // which must add no entry.
    touches.PointerDown(4, Platform({0, 0}));
    s.Frame();
    s.Frame();  // stationary: no drag
    touches.PointerUp(4, Platform({0, 0}));
    s.Frame();
    EXPECT_EQ(s.log, (Log{"Button over #4", "Button press #4", "Button release #4", "Button click #4",
                          "Button out #4"}));
}

}  // namespace
}  // namespace engine::ui

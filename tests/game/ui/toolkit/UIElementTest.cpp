/*
 * Places a UIElement on a widget under the UI root and checks its anchors and its position, angle,
 * scale, alpha and active flag. The root is 828 x 1792 units with its origin in the centre, so its
 * edges lie at -414, 414, 896 and -896, and the expected rectangles are worked out from these.
 */
#include "game/ui/toolkit/UIElement.h"

#include <gtest/gtest.h>

#include "ToolkitTestScene.h"
#include "engine/core/Transform.h"

namespace duskveil {
namespace {

using toolkit_test::ToolkitTestScene;

struct ElementFixture : ::testing::Test {
    ToolkitTestScene scene;
    engine::ui::Widget& widget = scene.AddWidget("View", {100, 50});
    UIElement& element = widget.gameObject().AddComponent<UIElement>();

    // X and Y are the centre of the rectangle, not a corner.
    void ExpectRect(glm::vec2 centre, glm::vec2 size) {
        EXPECT_NEAR(element.X(), centre.x, 1e-3f);
        EXPECT_NEAR(element.Y(), centre.y, 1e-3f);
        EXPECT_NEAR(element.Width(), size.x, 1e-3f);
        EXPECT_NEAR(element.Height(), size.y, 1e-3f);
    }
};

TEST_F(ElementFixture, EdgeAnchorOverhangsTheRootAndFollowsAResize) {
    // left, top, right, bottom: the view pattern's overhang of 10 on every side.
    element.SetAnchor(scene.rootObject, -10, 10, 10, -10);
    ExpectRect({0, 0}, {848, 1812});
    // 1080 * 1792 / 1920 gives a root 1008 units wide, and the overhang of 10 on both sides makes
    // 1028. The height in units does not change. The anchor is checked after a frame has run.
    scene.root.SetScreenSize({1080, 1920});
    scene.Frame();
    ExpectRect({0, 0}, {1028, 1812});
}

TEST_F(ElementFixture, EdgeAnchorPutsEachOffsetOnItsOwnEdge) {
    // Positive offsets move an edge right or up. The edges -404, 384, 876 and -856 give a centre
    // of (-10, 10) and a size of 788 x 1732; four different offsets make a swapped edge show.
    element.SetAnchor(scene.rootObject, 10, -20, -30, 40);
    // left -414+10, right 414-30, top 896-20, bottom -896+40
    ExpectRect({(-404 + 384) / 2.0f, (876 - 856) / 2.0f}, {788, 1732});
}

TEST_F(ElementFixture, PointAnchorKeepsTheSizeAtTheRelativePoint) {
    // Centred 20 left of and 30 below the root's top-right corner.
    element.SetAnchor(scene.rootObject, {-20, -30}, 1, 1, 1, 1);
    // The centre lands at (394, 866), and the widget keeps the 100 x 50 it was created with.
    ExpectRect({414 - 20, 896 - 30}, {100, 50});
}

TEST_F(ElementFixture, PropertiesKeepWhatTheyDoNotSet) {
    element.transform().SetLocalPosition({1, 2, 7});
    element.transform().SetLocalEulerAngles({10, 20, 0});
    // The z of 99 passed in is dropped in favour of the 7 set above.
    element.SetPosition({5, 6, 99});
    EXPECT_EQ(element.Position(), glm::vec3(5, 6, 7)) << "z is the draw layer and stays";
    // Turns the element about z alone; the x and y angles set above have to survive.
    element.SetAngle(45);
    EXPECT_NEAR(element.Angle(), 45, 1e-3f);
    EXPECT_NEAR(element.transform().localEulerAngles().x, 10, 1e-3f);
    EXPECT_NEAR(element.transform().localEulerAngles().y, 20, 1e-3f);
    element.SetScale(2);
    EXPECT_EQ(element.transform().localScale(), glm::vec3(2));
    element.SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(widget.alpha(), 0.25f);
}

TEST_F(ElementFixture, ActiveReadsTheLastValueSetWhateverTheAncestors) {
    engine::GameObject& group = scene.world.CreateObject("Group", &scene.rootObject);
    element.gameObject().SetParent(&group, false);
    element.SetActive(false);
    group.SetActive(true);
    EXPECT_FALSE(element.Active());
    // Now the element's own flag is true under an inactive group, so Active and activeInHierarchy
    // give different answers.
    element.SetActive(true);
    group.SetActive(false);
    EXPECT_TRUE(element.Active());
    EXPECT_FALSE(element.gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace duskveil

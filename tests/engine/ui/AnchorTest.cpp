/*
 * Checks how widgets are placed by anchors to another object, and how the root converts pixels and
 * units. Expected positions are widget centres in the parent's space, and the root's origin is the
 * screen centre. SetAnchor places the widget at once, while later changes to the screen, the
 * target or the parent are picked up by the next frame, so a test steps a frame before it compares
 * again.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"

namespace engine::ui {
namespace {

using testing::UITestScene;

void ExpectRect(const Widget& w, glm::vec2 center, glm::vec2 size) {
    EXPECT_NEAR(w.transform().localPosition().x, center.x, 1e-3f);
    EXPECT_NEAR(w.transform().localPosition().y, center.y, 1e-3f);
    EXPECT_NEAR(w.width(), size.x, 1e-3f);
    EXPECT_NEAR(w.height(), size.y, 1e-3f);
}

// 1080 x 1920 pixels is 1008 x 1792 units.
constexpr glm::ivec2 kWide{1080, 1920};

TEST(Anchor, EdgeOffsetsOverhangTheRootAndFollowAResize) {
    UITestScene s;
    Widget& view = s.Add("View", {0, 0}, {10, 10});
    view.SetAnchor(s.rootObject, {.left = -10.4f, .bottom = -10, .right = 10, .top = 9.6f});
    // The offsets round to 10 on each side: 828 + 20 = 848 and 1792 + 20 = 1812.
    ExpectRect(view, {0, 0}, {848, 1812});  // offsets rounded, applied at once

    s.root.SetScreenSize(kWide);
    s.Frame();
    // The height stays at 1792 units and the width becomes 1080 * 1792 / 1920 = 1008, plus 20.
    ExpectRect(view, {0, 0}, {1028, 1812});
}

TEST(Anchor, RelativeFormKeepsSizeAtAnchorPointAndFollowsAResize) {
    UITestScene s;
    Widget& badge = s.Add("Badge", {0, 0}, {100, 50});
    // Pinned 20 units left of and 30 below the top-right corner.
    badge.SetAnchor(s.rootObject, {-20, -30}, {.left = 1, .bottom = 1, .right = 1, .top = 1});
    // All four relative sides are 1, so both axes have a single anchor point and the size is kept;
    // the offset moves the centre away from the corner at (414, 896).
    ExpectRect(badge, {414 - 20, 896 - 30}, {100, 50});

    s.root.SetScreenSize(kWide);
    s.Frame();
    ExpectRect(badge, {504 - 20, 896 - 30}, {100, 50});
}

TEST(Anchor, RelativeFormStretchesBetweenDifferentPoints) {
    UITestScene s;
    Widget& bar = s.Add("Bar", {0, 0}, {0, 100});
    // Full width along the bottom edge, 100 units tall and centred 50 up.
    bar.SetAnchor(s.rootObject, {0, 50}, {.left = 0, .bottom = 0, .right = 1, .top = 0});
    // Left 0 and right 1 differ, so the width comes from the root. Bottom and top are the same
    // point, so the height of 100 is kept.
    ExpectRect(bar, {0, -896 + 50}, {828, 100});
    s.root.SetScreenSize(kWide);
    s.Frame();
    ExpectRect(bar, {0, -896 + 50}, {1008, 100});
}

TEST(Anchor, FollowsAMovingTargetInTheWidgetsParentSpace) {
    UITestScene s;
    Widget& target = s.Add("Target", {100, 200}, {40, 40});
    GameObject& group = s.world.CreateObject("Group", &s.rootObject);
    group.transform().SetLocalPosition({-50, 0, 0});
    Widget& follower = s.Add("Follower", {0, 0}, {1, 1}, &group);
    follower.SetAnchor(target.gameObject(), {.left = -5, .bottom = -5, .right = 5, .top = 5});
    // Seen from the group at x = -50, the target at 100 lies at 150. The size is 40 + 5 + 5 = 50.
    ExpectRect(follower, {150, 200}, {50, 50});

    target.transform().SetLocalPosition({0, 0, 0});
    s.Frame();
    ExpectRect(follower, {50, 0}, {50, 50});

    // Whatever the anchor depends on may change alone: each must be followed the next frame.
    group.transform().SetLocalPosition({-80, 10, 0});
    s.Frame();
    // The target is at the origin and the group at (-80, 10), so the difference is (80, -10).
    ExpectRect(follower, {80, -10}, {50, 50});
    target.SetSize({60, 20});
    s.Frame();
    ExpectRect(follower, {80, -10}, {70, 30});
    follower.transform().SetLocalPosition({0, 0, 0});  // moved by something else
    follower.SetSize({1, 1});
    s.Frame();
    // The anchor restores a position and size overwritten from outside, and one more frame without
    // a change must leave them alone.
    ExpectRect(follower, {80, -10}, {70, 30});
    s.Frame();
    ExpectRect(follower, {80, -10}, {70, 30});
}

TEST(Anchor, ResizeEventFiresAtTheFirstLayoutAndOnChangesOnly) {
    UITestScene s;
    std::vector<glm::ivec2> sizes;
    s.root.OnResized().Subscribe([&](glm::ivec2 size) { sizes.push_back(size); });
    s.Frame();
    s.Frame();
    s.root.SetScreenSize(kWide);
    s.Frame();
    s.Frame();
    // Four frames give two events: the second frame at each size fires nothing.
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0], glm::ivec2(828, 1792));
    EXPECT_EQ(sizes[1], kWide);
}

TEST(UIRoot, ConvertsPixelsAndUnitsAroundTheScreenCentre) {
    UITestScene s;
    s.root.SetScreenSize({414, 896});  // half the reference: 2 units per pixel
    EXPECT_FLOAT_EQ(s.root.pixelsPerUnit(), 0.5f);
    EXPECT_EQ(s.root.sizeInUnits(), glm::vec2(828, 1792));
    // Pixel (0, 0) is the bottom-left corner and y grows upwards in both spaces. That is why the
    // bottom inset of 34 raises safe.min.y and the top inset of 44 lowers safe.max.y to 852.
    EXPECT_EQ(s.root.PixelToUnits({0, 0}), glm::vec2(-414, -896));
    EXPECT_EQ(s.root.UnitsToPixel({414, 896}), glm::vec2(414, 896));
    s.root.SetSafeInsets({.left = 0, .top = 44, .right = 0, .bottom = 34});
    const UIRect safe = s.root.safeArea();
    EXPECT_EQ(safe.min, glm::vec2(0, 34));
    EXPECT_EQ(safe.max, glm::vec2(414, 896 - 44));
}

}  // namespace
}  // namespace engine::ui
